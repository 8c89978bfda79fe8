// The texts of the board's reading keys, built from the board and its region letters.
#include "game/board_reading.h"

#include <utility>

namespace quimbel {

namespace {

bool onBoard(const Board& board, std::int32_t x, std::int32_t y)
{
    return quimbel::onBoard(board, Cell{x, y});
}

// "leer, 3, leer, 1" for the cells that cell(i) names, i from 1 to N.
template <typename CellOf>
std::string contents(const Board& board, CellOf cell)
{
    std::string text;
    for (std::int32_t i = 1; i <= board.BoardSize; ++i) {
        const auto [x, y] = cell(i);
        text += (i > 1 ? ", " : "") + cellContent(board, x, y);
    }
    return text;
}

}  // namespace

std::string regionReading(const Board& board, const Regions& regions, std::int32_t x, std::int32_t y)
{
    if (!onBoard(board, x, y) || regions.count < 1)
        return {};
    const int region = regionOfCell(regions, Cell{x, y});
    std::string text = regionTitle(regions, region) + ":";
    const char* separator = " ";
    for (std::int32_t row = 1; row <= board.BoardSize; ++row)
        for (std::int32_t column = 1; column <= board.BoardSize; ++column) {
            if (regionOfCell(regions, Cell{column, row}) != region)
                continue;
            text += separator;
            text += "Zeile " + std::to_string(row) + " Spalte " + std::to_string(column) + " "
                    + cellContent(board, column, row);
            separator = ", ";
        }
    return text;
}

std::string wallsReading(const Board& board, std::int32_t x, std::int32_t y)
{
    if (!onBoard(board, x, y))
        return {};
    const std::int32_t n = board.BoardSize;
    // Each side: at the frame, or a wall to the neighbour.
    const struct {
        const char* name;
        bool frame;
        bool wall;
    } sides[] = {
        {"oben", y == 1, y > 1 && board.wallBelow({x, y - 1})},
        {"rechts", x == n, x < n && board.wallRight({x, y})},
        {"unten", y == n, y < n && board.wallBelow({x, y})},
        {"links", x == 1, x > 1 && board.wallRight({x - 1, y})},
    };
    std::string text;
    for (const auto& side : sides) {
        if (!side.frame && !side.wall)
            continue;
        text += (text.empty() ? "" : ", ") + std::string(side.frame ? "Rand " : "Wand ") + side.name;
    }
    return text.empty() ? std::string("keine Wand") : text;
}

std::string rowReading(const Board& board, std::int32_t y)
{
    if (!onBoard(board, 1, y))
        return {};
    return "Zeile " + std::to_string(y) + ": "
           + contents(board, [y](std::int32_t x) { return std::pair{x, y}; });
}

std::string columnReading(const Board& board, std::int32_t x)
{
    if (!onBoard(board, x, 1))
        return {};
    return "Spalte " + std::to_string(x) + ": "
           + contents(board, [x](std::int32_t y) { return std::pair{x, y}; });
}

std::string progressReading(const Board& board)
{
    int empty = 0;
    int wrong = 0;
    for (std::int32_t x = 1; x <= board.BoardSize; ++x)
        for (std::int32_t y = 1; y <= board.BoardSize; ++y) {
            const std::int32_t v = board.Entries[x][y];
            empty += v == 0;
            wrong += v != 0 && v != board.Solution[x][y];
        }
    std::string text = empty == 0 ? std::string("kein Feld leer") : fieldCount(empty) + " leer";
    // Wrong entries are the highlight's news: told only while it is on.
    if (board.ShowCorrect)
        text += wrong == 0 ? std::string(", nichts falsch") : ", " + std::to_string(wrong) + " falsch";
    return text;
}

std::string refusalReading(Refusal why, std::int32_t n)
{
    switch (why) {
    case Refusal::Given: return "vorgegeben";
    case Refusal::OutOfRange: return "nur 1 bis " + std::to_string(MaxDigit(n));
    case Refusal::None:
    case Refusal::OffBoard: break;
    }
    return {};
}

std::string edgeReading(Cell cursor, CursorStep step, std::int32_t n)
{
    return n >= 1 && stepCursor(cursor, step, n) == cursor ? std::string("Rand") : std::string();
}

std::string boardName(std::int32_t n)
{
    if (n < 1)
        return "Spielbrett";
    return "Spielbrett " + std::to_string(n) + " mal " + std::to_string(n);
}

std::string hintReading(const Board& board, std::int32_t x, std::int32_t y)
{
    if (!onBoard(board, x, y))
        return {};
    return cellPlace(x, y) + ", " + cellContent(board, x, y);
}

}  // namespace quimbel
