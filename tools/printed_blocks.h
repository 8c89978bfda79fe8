// The four hand-made blocks that open the sections; the catalogue keeps them line for line.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace quimbel::tools {

namespace printed {

inline constexpr std::array<std::string_view, 18> Five = {
    "[5-1", "23", "124", "123", "23", "14", "14", "34", "3", "1234", "134",
    "23412", "41231", "34123", "21312", "12141", "34=3", "52=1"};

inline constexpr std::array<std::string_view, 25> Six = {
    "[6-21", "234", "23", "13", "1235", "13", "15", "2", "2345", "135", "2345", "12345", "1245",
    "321421", "142132", "231243", "413121", "121312", "314231",
    "12=1", "33=1", "53=4", "44=1", "65=2", "46=2"};

inline constexpr std::array<std::string_view, 34> Seven = {
    "[7-20", "245", "2356", "13456", "356", "12346", "2356", "45", "23456", "2346", "345",
    "1356", "24", "145", "16", "1425312", "3241231", "1314123", "2132412", "1213245", "3151314",
    "1342532", "11=1", "31=2", "12=3", "72=1", "33=1", "55=2", "16=3", "66=1", "76=4", "17=1",
    "57=5", "77=2"};

inline constexpr std::array<std::string_view, 37> Eight = {
    "[8-6", "1247", "2456", "2346", "34567", "12345", "3467", "236", "456", "12347", "2357",
    "23456", "267", "1456", "123567", "246", "123456", "13421321", "21312154", "12131413",
    "31243121", "14121532", "42312141", "56431214", "13254123", "51=1", "61=3", "71=2", "72=5",
    "73=1", "24=1", "75=3", "26=2", "27=6", "28=3", "38=2", "48=5"};

}  // namespace printed

// The printed block of a section, header first; empty for a size without one.
constexpr std::span<const std::string_view> printedBlock(int size)
{
    switch (size) {
    case 5: return printed::Five;
    case 6: return printed::Six;
    case 7: return printed::Seven;
    case 8: return printed::Eight;
    default: return {};
    }
}

}  // namespace quimbel::tools
