// quimbel-catalogue: checks catalogue files, solves their blocks and generates new ones.
#include "block_writer.h"
#include "catalogue_reader.h"
#include "check.h"
#include "generator.h"
#include "grade_report.h"
#include "printed_blocks.h"
#include "puzzle_logic/format.h"
#include "puzzle_logic/grading.h"
#include "puzzle_logic/regions.h"
#include "puzzle_logic/solver.h"
#include "wording.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace quimbel;
using namespace quimbel::tools;

namespace {

// Far above any real catalogue; keeps a stray huge file from filling memory.
constexpr std::streamoff MaxFileBytes = 64 * 1024 * 1024;

// Returns 2 for wrong arguments, which a calling script can tell from the 1 of a command that ran
// and failed. The text goes to the error stream, so standard output holds results only.
int usage()
{
    std::cerr << "usage: quimbel-catalogue check FILE\n"
                 "       quimbel-catalogue grade FILE\n"
                 "       quimbel-catalogue solve FILE HEADER [LIMIT]\n"
                 "       quimbel-catalogue generate SIZE TIERS SEED [FIRST]\n";
    return 2;
}

// Prints the reason itself when it fails and leaves text untouched, so callers only have to return
// 1.
bool readFile(const std::string& path, std::string& text)
{
    // With an error code passed in, is_directory does not throw. For a path that does not exist it
    // returns false, and the failed open below reports it.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        std::cerr << path << ": is a folder, not a catalogue file\n";
        return false;
    }
    // Binary mode keeps the bytes as they are, line endings included, so the checks see what the
    // file really holds.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << path << ": cannot open the file\n";
        return false;
    }
    // The length is measured by going to the end, before anything is loaded. The seek back to 0
    // below is needed, or the copy would start at the end and read nothing.
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    if (length > MaxFileBytes) {
        std::cerr << path << ": the file has " << length << " bytes; a catalogue is far smaller\n";
        return false;
    }
    file.seekg(0);
    std::ostringstream content;
    // For an empty file this inserts nothing and sets the fail bit of content, but str() still
    // gives an empty string, so the file counts as read.
    content << file.rdbuf();
    text = content.str();
    return true;
}

// The whole text must be one number: from_chars takes neither leading spaces nor a plus sign, and
// ptr == end turns down "12x". A number outside low to high is still written to value, so value is
// meaningful only when this returns true.
bool parseInt(const std::string& text, long long low, long long high, long long& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && value >= low && value <= high;
}

// Only a forward slash separates folders here. The result is used in messages, not to open files.
std::string baseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Faults go to standard output, as they are the result asked for; the return value tells whether
// there were any.
int check(const std::string& path)
{
    std::string text;
    if (!readFile(path, text))
        return 1;
    const CheckReport report = checkCatalogueText(text);
    const std::string name = baseName(path);
    for (const Fault& fault : report.faults)
        std::cout << formatFault(name, fault) << '\n';
    if (!report.clean()) {
        std::cout << name << ": " << counted(static_cast<long long>(report.faults.size()), "fault") << '\n';
        return 1;
    }
    std::cout << name << ": " << report.puzzles << " puzzles, all rules kept\n";
    return 0;
}

int grade(const std::string& path)
{
    std::string text;
    if (!readFile(path, text))
        return 1;
    const ParsedCatalogue catalogue = readCatalogue(text);
    // One format fault anywhere stops the listing, because the tier counts would be wrong if a
    // block were left out.
    if (!catalogue.faults.empty()) {
        std::cerr << baseName(path) << ": the file does not keep the line format (run check)\n";
        return 1;
    }
    for (const std::string& line : gradeReport(catalogue))
        std::cout << line << '\n';
    return 0;
}

// Faults elsewhere in the catalogue do not stop this, as long as the wanted block was read. The
// first block with the header decides. The result is 0 only if exactly one solution was counted
// and the graded solver finished without a contradiction.
int solve(const std::string& path, const std::string& header, int limit)
{
    std::string text;
    if (!readFile(path, text))
        return 1;
    const ParsedCatalogue catalogue = readCatalogue(text);
    for (const ParsedSection& section : catalogue.sections) {
        for (const ParsedBlock& block : section.blocks) {
            if (block.header != header)
                continue;
            const Regions regions = findRegions(block.puzzle);
            // Has to come before the solver and the grading, which are given only regions that
            // digits can fill.
            if (regions.largest() > MaxPuzzleSize) {
                std::cout << header << ": a region has " << regions.largest()
                          << " cells, more than digits can fill\n";
                return 1;
            }
            const Solver solver(regions);
            // With the default limit of 2, a count of 1 means the solution is the only one, while
            // 2 is printed as "2 solutions or more" because counting went no further.
            const int solutions = solver.countSolutions(block.puzzle.givens, limit);
            std::cout << header << ": " << solutions << (solutions == 1 ? " solution" : " solutions")
                      << (solutions >= limit ? " or more" : "") << " (counted up to " << limit
                      << ")\n";
            const Grade grade = gradePuzzle(regions, block.puzzle.givens);
            // Tested before the tier, so that contradicting givens are reported as such whatever
            // tier the grade carries.
            if (grade.contradiction) {
                std::cout << header << ": the givens contradict one another\n";
            } else if (grade.tier != Tier::TooHard) {
                std::cout << header << ": " << tierName(grade.tier) << ", solved in " << grade.rounds
                          << " rounds\n";
                const int n = block.puzzle.size;
                for (int row = 0; row < n; ++row) {
                    std::string line;
                    // The filled cells are one flat array, read row by row. Adding to '0' gives
                    // the right character because a digit has a single decimal place.
                    for (int column = 0; column < n; ++column)
                        line += static_cast<char>('0' + grade.filled[cellIndex(n, row, column)]);
                    std::cout << line << '\n';
                }
            } else {
                std::cout << header << ": too hard, the graded solver gets stuck\n";
            }
            return solutions == 1 && grade.tier != Tier::TooHard && !grade.contradiction ? 0 : 1;
        }
    }
    std::cerr << baseName(path) << ": no well-formed block " << header
              << " (run check for the faults)\n";
    return 1;
}

int generate(int size, const std::vector<Aim>& aims, unsigned seed, int first)
{
    // The printed puzzle is handed over so that the new ones keep their distance from it. A size
    // without one leaves the list empty.
    std::vector<Puzzle> printed;
    if (const std::optional<Puzzle> block = printedPuzzle(size))
        printed.push_back(*block);
    const std::optional<std::vector<Puzzle>> puzzles =
        generateSection(size, aims, seed, first, printed);
    // All or nothing: no block has been printed yet, so a failure leaves standard output empty.
    if (!puzzles) {
        std::cerr << "not every puzzle of size " << size << " turned up\n";
        return 1;
    }
    for (const Puzzle& puzzle : *puzzles)
        for (const std::string& line : blockLines(puzzle))
            std::cout << line << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The program name is skipped, so args[0] is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "check")
        return check(args[1]);
    if (args.size() == 2 && args[0] == "grade")
        return grade(args[1]);
    long long limit = 2;
    if ((args.size() == 3 || args.size() == 4) && args[0] == "solve") {
        // The upper bound keeps the limit within an int for the cast below. Without a fourth
        // argument the limit stays 2.
        if (args.size() == 4 && !parseInt(args[3], 1, 1000000, limit))
            return usage();
        return solve(args[1], args[2], static_cast<int>(limit));
    }
    long long size = 0;
    // Wider than the unsigned it ends up in, so that the full range up to 4294967295 can be parsed
    // and checked before the cast.
    long long seed = 0;
    std::vector<Aim> aims;
    // The order matters: aims is filled by aimsFromLetters before its size is tested. If a
    // condition fails, control falls through to the usage text at the end.
    if ((args.size() == 4 || args.size() == 5) && args[0] == "generate"
        && parseInt(args[1], 5, 8, size) && aimsFromLetters(args[2], aims) && aims.size() <= 1000
        && parseInt(args[3], 0, 4294967295LL, seed)) {
        const auto count = static_cast<long long>(aims.size());
        // Numbers run down from first, so by default they end at 1. A given FIRST must be at least
        // count to keep them positive: three aims from 20 become 20, 19 and 18. Allowing at most
        // 1000 aims keeps the range count to 1000 from being empty.
        long long first = count;
        if (args.size() == 5 && (!parseInt(args[4], count, 1000, first)))
            return usage();
        return generate(static_cast<int>(size), aims, static_cast<unsigned>(seed),
                        static_cast<int>(first));
    }
    return usage();
}
