// The printed blocks, read from the shipped catalogue compiled into the tool.
#include "printed_blocks.h"

#include "catalogue_reader.h"
#include "puzzle_logic/format.h"

#include <array>

namespace quimbel::tools {

// Generated at build time from src/puzzles/catalogue.txt.
extern const char ShippedCatalogueText[];

namespace {

// Parsed on the first call and kept until the program ends, so pointers into its blocks stay
// valid.
const ParsedCatalogue& shipped()
{
    static const ParsedCatalogue catalogue = readCatalogue(ShippedCatalogueText);
    return catalogue;
}

// The result points into the shared catalogue and is not the caller's to free. It is null for a
// size the catalogue does not hold, and also if the section or its highest number is not found.
const ParsedBlock* printedParsed(int size)
{
    if (!catalogueHolds(size))
        return nullptr;
    for (const ParsedSection& section : shipped().sections)
        if (section.size == size)
            for (const ParsedBlock& block : section.blocks)
                if (block.puzzle.number == puzzlesInSection(size))
                    return &block;
    return nullptr;
}

}  // namespace

const std::vector<std::string_view>& printedBlock(int size)
{
    // Built once for every size. The vectors hold views, not copies of the text.
    static const auto blocks = [] {
        std::array<std::vector<std::string_view>, LastCatalogueSize + 1> lines;
        const std::vector<std::string_view> all = splitText(ShippedCatalogueText).lines;
        for (int n = FirstCatalogueSize; n <= LastCatalogueSize; ++n) {
            const ParsedBlock* block = printedParsed(n);
            if (block == nullptr)
                continue;
            // headerLine counts from 1, the vector of lines from 0.
            const auto first = all.begin() + (block->headerLine - 1);
            // The block ends after its last given: firstGivenOffset(n) lines come before the
            // givens, then one line for each.
            lines[n].assign(first, first + firstGivenOffset(n)
                                       + static_cast<std::ptrdiff_t>(block->puzzle.givens.size()));
        }
        return lines;
    }();
    // A reference is returned, so the empty answer must outlive the call. The test on size also
    // guards the array index.
    static const std::vector<std::string_view> none;
    return catalogueHolds(size) ? blocks[size] : none;
}

std::optional<Puzzle> printedPuzzle(int size)
{
    const ParsedBlock* block = printedParsed(size);
    if (block == nullptr)
        return std::nullopt;
    return block->puzzle;
}

}  // namespace quimbel::tools
