// The catalogue as a list of lines, and the two look-ups that readers of it use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quimbel {

using Catalogue = std::vector<std::string>;

// The lines of a text, cut as the format cuts them.
Catalogue catalogueLines(std::string_view text);

// Index of the first line equal to key, ignoring ASCII letter case; -1 if none.
std::int32_t indexOfLine(const Catalogue& catalogue, std::string_view key);

// The line at index, or an empty line when index lies outside the catalogue.
std::string_view lineAt(const Catalogue& catalogue, std::int32_t index);

}  // namespace quimbel
