// The built-in puzzle catalogue and its look-ups.
#include "puzzles/catalogue.h"

#include <algorithm>

namespace quimbel {

// Generated at build time from catalogue.txt.
extern const char CatalogueText[];

namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
                      [](char l, char r) { return lowerAscii(l) == lowerAscii(r); });
}

}  // namespace

Catalogue splitLines(std::string_view text)
{
    Catalogue lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

const Catalogue& builtInCatalogue()
{
    static const Catalogue lines = splitLines(CatalogueText);
    return lines;
}

std::string sectionHeader(std::int32_t n)
{
    std::string header(1, '#');
    header += std::to_string(n);
    return header;
}

std::string blockHeader(std::int32_t n, std::int32_t k)
{
    std::string header(1, '[');
    header += std::to_string(n);
    header += '-';
    header += std::to_string(k);
    return header;
}

std::int32_t indexOfLine(const Catalogue& catalogue, std::string_view key)
{
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (equalIgnoringCase(catalogue[i], key))
            return static_cast<std::int32_t>(i);
    return -1;
}

std::string_view lineAt(const Catalogue& catalogue, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size())
        return {};
    return catalogue[static_cast<std::size_t>(index)];
}

}  // namespace quimbel
