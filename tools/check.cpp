// Checking a whole catalogue text.
#include "check.h"

#include "canonical_form.h"
#include "catalogue_reader.h"
#include "rules.h"
#include "wording.h"

#include "puzzle_logic/format.h"

#include <algorithm>
#include <map>

namespace quimbel::tools {

namespace {

void checkSection(const ParsedSection& section, Faults& faults, int& puzzles)
{
    const std::string name = "\"#" + std::to_string(section.size) + "\"";
    const int wanted = puzzlesInSection(section.size);
    if (section.blockCount != wanted)
        faults.push_back({section.countLine != 0 ? section.countLine : section.headerLine,
                          "the section " + name + " holds " + counted(section.blockCount, "puzzle") + "; the catalogue needs " + std::to_string(wanted)});

    std::map<CanonicalForm, const ParsedBlock*> forms;
    int largestSeen = 0;
    for (const ParsedBlock& block : section.blocks) {
        ++puzzles;
        const Regions regions = findRegions(block.puzzle);
        const std::size_t before = faults.size();
        checkLayoutAndSolution(block, regions, faults);
        if (faults.size() != before)
            continue;
        checkSolving(block, regions, faults);
        for (const auto& row : block.puzzle.solution)
            for (const auto digit : row)
                largestSeen = std::max<int>(largestSeen, digit);
        const auto [known, fresh] = forms.emplace(canonicalForm(block.puzzle, regions), &block);
        if (!fresh)
            faults.push_back({block.headerLine, block.header + ": the same puzzle as "
                                                    + known->second->header
                                                    + ", turned or mirrored"});
    }
    if (largestSeen != 0 && largestSeen != largestDigit(section.size))
        faults.push_back({section.headerLine, "the largest solution digit in the section " + name
                                                  + " is " + std::to_string(largestSeen)
                                                  + "; it must be "
                                                  + std::to_string(largestDigit(section.size))});
}

}  // namespace

CheckReport checkCatalogueText(std::string_view text)
{
    ParsedCatalogue catalogue = readCatalogue(text);
    CheckReport report;
    report.faults = std::move(catalogue.faults);
    // A file that is broken beyond reading gets no further checks.
    if (report.faults.size() < MaxReportedFaults)
        for (const ParsedSection& section : catalogue.sections)
            checkSection(section, report.faults, report.puzzles);
    std::stable_sort(report.faults.begin(), report.faults.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
    return report;
}

std::string formatFault(std::string_view fileName, const Fault& fault)
{
    std::string text(fileName);
    text += ':';
    text += std::to_string(fault.line);
    text += ": ";
    text += fault.text;
    return text;
}

}  // namespace quimbel::tools
