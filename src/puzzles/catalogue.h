// The built-in puzzle catalogue: its lines and the two look-ups that dealing uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quimbel {

using Catalogue = std::vector<std::string>;

// The catalogue text compiled into the program, one entry per line.
const Catalogue& builtInCatalogue();

// Splits text into lines, dropping a trailing carriage return from each and the
// empty piece after a final line break.
Catalogue splitLines(std::string_view text);

// The header lines of the format: "#6" and "[6-21".
std::string sectionHeader(std::int32_t n);
std::string blockHeader(std::int32_t n, std::int32_t k);

// Index of the first line equal to key, ignoring ASCII letter case; -1 if none.
std::int32_t indexOfLine(const Catalogue& catalogue, std::string_view key);

// The line at index, or an empty line when index lies outside the catalogue.
std::string_view lineAt(const Catalogue& catalogue, std::int32_t index);

}  // namespace quimbel
