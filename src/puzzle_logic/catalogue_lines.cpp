// Cutting the catalogue into lines and looking lines up.
#include "puzzle_logic/catalogue_lines.h"

#include "puzzle_logic/format.h"

#include <algorithm>

namespace quimbel {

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

Catalogue catalogueLines(std::string_view text)
{
    const TextLines cut = splitText(text);
    return Catalogue(cut.lines.begin(), cut.lines.end());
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
