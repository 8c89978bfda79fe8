// Headers, numbers and lines of the catalogue format.
#include "puzzle_logic/format.h"

namespace quimbel {

// Built by appending: "#" + std::to_string(n) draws a false -Wrestrict from GCC 12.
std::string sectionHeader(int n)
{
    std::string header(1, '#');
    header += std::to_string(n);
    return header;
}

std::string blockHeader(int n, int k)
{
    std::string header(1, '[');
    header += std::to_string(n);
    header += '-';
    header += std::to_string(k);
    return header;
}

int numberValue(std::string_view line)
{
    if (line.empty() || line.size() > 6)
        return -1;
    int value = 0;
    for (const char c : line) {
        const int digit = digitValue(c);
        if (digit < 0)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

TextLines splitText(std::string_view text)
{
    TextLines result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
            result.finalBreakMissing = true;
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            if (result.carriageReturns++ == 0)
                result.firstCarriageReturn = result.lines.size();
        }
        result.lines.push_back(line);
        start = end + 1;
    }
    return result;
}

}  // namespace quimbel
