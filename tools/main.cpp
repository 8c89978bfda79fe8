// quimbel-catalogue: checks catalogue files, solves their blocks and generates new ones.
#include "block_writer.h"
#include "catalogue_file.h"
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
#include <chrono>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace quimbel;
using namespace quimbel::tools;

namespace {

// Runs the command named by the first argument, once the number of arguments fits it. The commands
// check, grade and solve load a file through readFile and parse it, while generate builds puzzles
// from a seed and shows its course through ProgressLine. Listings and puzzles go to stdout, as do
// the faults that check finds; progress, usage and the other errors go to stderr. The exit status
// is 0 for success, 1 when the command ran and failed, and 2 for arguments that fit no command.
int usage()
{
    std::cerr << "usage: quimbel-catalogue check FILE\n"
                 "       quimbel-catalogue grade FILE\n"
                 "       quimbel-catalogue solve FILE HEADER [LIMIT]\n"
                 "       quimbel-catalogue generate SIZE TIERS SEED [FIRST]\n";
    return 2;
}

// On failure the message is already printed and text is left as it was, so callers only have to
// return 1.
bool readFile(const std::string& path, std::string& text)
{
    FileText file = readCatalogueFile(path);
    if (!file.error.empty()) {
        std::cerr << path << ": " << file.error << '\n';
        return false;
    }
    text = std::move(file.text);
    return true;
}

// The whole text must be a number: "12x" stops before the end, and an empty text is an error for
// from_chars. A number outside low to high also returns false but has by then been stored in
// value, so value counts only after true.
bool parseInt(const std::string& text, long long low, long long high, long long& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && value >= low && value <= high;
}

std::string baseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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
    // One format fault refuses the whole file, since the tier counts would otherwise cover only
    // part of a section. The solve command is less strict and needs only its own block to be among
    // those read.
    if (!catalogue.faults.empty()) {
        std::cerr << baseName(path) << ": the file does not keep the line format (run check)\n";
        return 1;
    }
    Faults ungraded;
    // The full listing comes first, even when some blocks have no grade; their faults then follow
    // on stderr, so redirected output holds the listing alone.
    for (const std::string& line : gradeReport(catalogue, &ungraded))
        std::cout << line << '\n';
    if (ungraded.empty())
        return 0;
    const std::string name = baseName(path);
    for (const Fault& fault : ungraded)
        std::cerr << formatFault(name, fault) << '\n';
    const bool one = ungraded.size() == 1;
    std::cerr << name << ": " << counted(static_cast<long long>(ungraded.size()), "puzzle")
              << (one ? " breaks the rules and has no grade\n" : " break the rules and have no grade\n");
    return 1;
}

int solve(const std::string& path, const std::string& header, int limit)
{
    std::string text;
    if (!readFile(path, text))
        return 1;
    const ParsedCatalogue catalogue = readCatalogue(text);
    for (const ParsedSection& section : catalogue.sections) {
        for (const ParsedBlock& block : section.blocks) {
            // The header is compared exactly, opening bracket included, as in "[6-20".
            if (block.header != header)
                continue;
            const Regions regions = findRegions(block.puzzle);
            // Grading comes before counting, so the solver below never sees a region of more than
            // 9 cells, a given its region cannot hold, or two givens in one cell.
            const BlockGrade graded = gradeBlock(block, regions);
            if (!graded.graded()) {
                std::cerr << formatFault(baseName(path), graded.fault) << '\n';
                return 1;
            }
            const Solver solver(regions);
            const int solutions = solver.countSolutions(block.puzzle.givens, limit);
            // A count that reaches the limit is only a lower bound, hence "or more". The default
            // limit of 2 is the smallest that tells a single solution from several.
            std::cout << header << ": " << solutions << (solutions == 1 ? " solution" : " solutions")
                      << (solutions >= limit ? " or more" : "") << " (counted up to " << limit
                      << ")\n";
            const Grade& grade = graded.grade;
            if (grade.tier != Tier::TooHard) {
                std::cout << header << ": " << tierName(grade.tier) << ", solved in " << grade.rounds
                          << " rounds\n";
                const int n = block.puzzle.size;
                for (int row = 0; row < n; ++row) {
                    std::string line;
                    for (int column = 0; column < n; ++column)
                        line += static_cast<char>('0' + grade.filled[cellIndex(n, row, column)]);
                    std::cout << line << '\n';
                }
            } else {
                std::cout << header << ": too hard, the graded solver gets stuck\n";
            }
            // Success needs both a count of exactly one and a solve by the graded solver; a unique
            // but too hard puzzle ends with status 1.
            return solutions == 1 && grade.tier != Tier::TooHard ? 0 : 1;
        }
    }
    std::cerr << baseName(path) << ": no well-formed block " << header
              << " (run check for the faults)\n";
    return 1;
}

bool stderrIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

// How far generate has come, on stderr: on a terminal one line renewed every second, so that
// a long run shows it is alive; the final count in any case.
class ProgressLine {
public:
    explicit ProgressLine(int total) : total_(total), terminal_(stderrIsTerminal()) {}

    void update(const SectionProgress& progress)
    {
        // Stored before either early return, so that finish() prints the latest counts even when
        // this update is not shown.
        last_ = progress;
        if (!terminal_)
            return;
        const Clock::time_point now = Clock::now();
        // The first update is shown at once, as shownAt_ holds no real time until then. Later ones
        // wait a full second, which keeps frequent calls from flooding the terminal.
        if (shown_ && now - shownAt_ < std::chrono::seconds(1))
            return;
        shown_ = true;
        shownAt_ = now;
        std::cerr << '\r' << text() << std::flush;
    }

    // The carriage return overwrites the renewed line, and is left out when none was written, as
    // when stderr is a file.
    void finish() { std::cerr << (shown_ ? "\r" : "") << text() << '\n'; }

private:
    using Clock = std::chrono::steady_clock;

    std::string text() const
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start_);
        return "generate: " + std::to_string(last_.made) + " of " + counted(total_, "puzzle") + ", "
               + counted(last_.tries, "layout") + " tried, " + std::to_string(seconds.count()) + " s";
    }

    int total_;
    bool terminal_;
    bool shown_ = false;
    SectionProgress last_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point shownAt_;
};

int generate(int size, const std::vector<Aim>& aims, unsigned seed, int first)
{
    std::vector<Puzzle> printed;
    // The printed puzzle of this size, if there is one, is passed on so that the new puzzles keep
    // their distance from it.
    if (const std::optional<Puzzle> block = printedPuzzle(size))
        printed.push_back(*block);
    ProgressLine progress(static_cast<int>(aims.size()));
    const std::optional<std::vector<Puzzle>> puzzles = generateSection(
        size, aims, seed, first, printed, [&](const SectionProgress& sofar) { progress.update(sofar); });
    progress.finish();
    if (!puzzles) {
        std::cerr << "not every puzzle of size " << size << " turned up\n";
        return 1;
    }
    // Nothing reaches stdout before all the puzzles exist, so a failed run leaves no partial
    // section there.
    for (const Puzzle& puzzle : *puzzles)
        for (const std::string& line : blockLines(puzzle))
            std::cout << line << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "check")
        return check(args[1]);
    if (args.size() == 2 && args[0] == "grade")
        return grade(args[1]);
    long long limit = 2;
    if ((args.size() == 3 || args.size() == 4) && args[0] == "solve") {
        if (args.size() == 4 && !parseInt(args[3], 1, 1000000, limit))
            return usage();
        return solve(args[1], args[2], static_cast<int>(limit));
    }
    long long size = 0;
    long long seed = 0;
    std::vector<Aim> aims;
    // Any part that fails falls through to the usage text. The seed's upper bound is the largest
    // 32-bit unsigned value, so the cast below keeps it whole.
    if ((args.size() == 4 || args.size() == 5) && args[0] == "generate"
        && parseInt(args[1], 5, 8, size) && aimsFromLetters(args[2], aims) && aims.size() <= 1000
        && parseInt(args[3], 0, 4294967295LL, seed)) {
        const auto count = static_cast<long long>(aims.size());
        long long first = count;
        // Puzzles are numbered down from first, so first must be at least their count to keep the
        // last number at 1 or above: 21 puzzles from 30 run down to 10. Without the argument they
        // end at exactly 1.
        if (args.size() == 5 && (!parseInt(args[4], count, 1000, first)))
            return usage();
        return generate(static_cast<int>(size), aims, static_cast<unsigned>(seed),
                        static_cast<int>(first));
    }
    return usage();
}
