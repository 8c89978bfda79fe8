// The strict catalogue reader.
#include "catalogue_reader.h"

#include "line_index.h"
#include "wording.h"

#include "puzzle_logic/format.h"

#include <array>

namespace quimbel::tools {

namespace {

constexpr std::size_t QuotedLength = 24;

std::string describeChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
        std::string text = "'";
        text += c;
        return text + "'";
    }
    static const char hex[] = "0123456789abcdef";
    std::string text = "byte 0x";
    text += hex[byte >> 4];
    text += hex[byte & 15];
    return text;
}

// Decimal without sign or leading zero.
bool parseNumber(std::string_view text, int& value)
{
    if (text.size() > 1 && text[0] == '0')
        return false;
    value = numberValue(text);
    return value >= 0;
}

std::string quoted(const std::string& line) { return "\"" + line + "\""; }

// "5, 6, 7, 8"
std::string catalogueSizes()
{
    std::string sizes;
    for (int n = FirstCatalogueSize; n <= LastCatalogueSize; ++n)
        sizes += (sizes.empty() ? "" : ", ") + std::to_string(n);
    return sizes;
}

bool startsWith(std::string_view line, char c) { return !line.empty() && line[0] == c; }

class Reader {
public:
    explicit Reader(std::string_view text) : lines_(text) {}

    ParsedCatalogue read()
    {
        result_.lineCount = static_cast<int>(lines_.size());
        if (lines_.size() == 0) {
            fault(0, "the file is empty");
            return result_;
        }
        if (lines_.carriageReturns() > 0)
            fault(lines_.firstCarriageReturn(), "the line ends in a carriage return; lines must end in LF only ("
                                            + counted(static_cast<long long>(lines_.carriageReturns()), "line")
                                            + " in all)");
        if (lines_.finalBreakMissing())
            fault(lines_.size() - 1, "the last line has no line break at its end");
        std::size_t i = 0;
        while (i < lines_.size() && !full()) {
            if (startsWith(lines_[i], '#')) {
                i = readSection(i);
            } else {
                fault(i, "expected a section header such as \"#6\", found " + quoteLine(lines_[i]));
                while (i < lines_.size() && !startsWith(lines_[i], '#'))
                    ++i;
            }
        }
        for (int size = FirstCatalogueSize; size <= LastCatalogueSize; ++size)
            if (!seen_[size])
                fault(lines_.size(), "the section " + quoted(sectionHeader(size)) + " is missing");
        return result_;
    }

private:
    bool full() const { return result_.faults.size() >= MaxReportedFaults; }

    // index is 0-based; messages use 1-based line numbers.
    void fault(std::size_t index, std::string text)
    {
        if (full())
            return;
        result_.faults.push_back({static_cast<int>(index) + 1, std::move(text)});
        if (full())
            result_.faults.push_back({static_cast<int>(index) + 1, "too many faults; reading stops here"});
    }

    std::size_t skipToSectionEnd(std::size_t i)
    {
        while (i < lines_.size() && !startsWith(lines_[i], '#')) {
            if (lines_[i] == SectionEnd)
                return i + 1;
            ++i;
        }
        return i;
    }

    std::size_t readSection(std::size_t i)
    {
        const std::string_view header = lines_[i];
        int size = 0;
        if (!parseNumber(header.substr(1), size)) {
            fault(i, "section header " + quoteLine(header) + " needs a size in decimal digits, like \"#6\"");
            return skipToSectionEnd(i + 1);
        }
        if (size < FirstCatalogueSize || size > LastCatalogueSize) {
            fault(i, "section size " + std::to_string(size) + " is not one of " + catalogueSizes());
            return skipToSectionEnd(i + 1);
        }
        if (seen_[size]) {
            fault(i, "the section " + quoted(sectionHeader(size)) + " appears twice");
        } else if (size < lastSize_) {
            fault(i, "the section " + quoted(sectionHeader(size)) + " comes after "
                         + quoted(sectionHeader(lastSize_)) + "; sections go " + catalogueSizes());
        }
        seen_[size] = true;
        lastSize_ = size;

        ParsedSection section;
        section.size = size;
        section.headerLine = static_cast<int>(i) + 1;
        const std::string name = quoted(sectionHeader(size));
        std::size_t j = i + 1;
        int count = -1;
        if (j >= lines_.size() || startsWith(lines_[j], '[') || startsWith(lines_[j], '#')) {
            fault(j, "the section " + name + " has no count line");
        } else {
            section.countLine = static_cast<int>(j) + 1;
            if (!parseNumber(lines_[j], count)) {
                fault(j, "count line " + quoteLine(lines_[j]) + " is not a number");
                count = -1;
            }
            ++j;
        }

        int expected = count;
        bool ended = false;
        while (j < lines_.size() && !full()) {
            const std::string_view line = lines_[j];
            if (line == SectionEnd) {
                ended = true;
                ++j;
                break;
            }
            if (startsWith(line, '#'))
                break;
            if (startsWith(line, '[')) {
                j = readBlock(section, j, expected);
                ++section.blockCount;
                continue;
            }
            fault(j, "expected a block header such as " + quoted(blockHeader(size, 1))
                         + " or the section end " + quoted(std::string(SectionEnd)) + ", found "
                         + quoteLine(line));
            ++j;
            while (j < lines_.size() && !startsWith(lines_[j], '[') && !startsWith(lines_[j], '#'))
                ++j;
        }
        if (!ended)
            fault(j, "the section " + name + " has no end line \"[\"");
        if (count >= 0 && section.blockCount != count)
            fault(static_cast<std::size_t>(section.countLine - 1),
                  "the count line says " + std::to_string(count) + ", but the section holds "
                      + counted(section.blockCount, "block"));
        result_.sections.push_back(std::move(section));
        return j;
    }

    // Reads the block whose header is line i; returns the index of the line after it.
    std::size_t readBlock(ParsedSection& section, std::size_t i, int& expected)
    {
        const int n = section.size;
        const std::string_view header = lines_[i];
        std::size_t end = i + 1;
        while (end < lines_.size() && !endsBlock(lines_[end]) && !startsWith(lines_[end], '#'))
            ++end;

        const std::size_t dash = header.find('-');
        int headerSize = 0;
        int number = 0;
        if (dash == std::string_view::npos || !parseNumber(header.substr(1, dash - 1), headerSize)
            || !parseNumber(header.substr(dash + 1), number) || number == 0) {
            fault(i, "block header " + quoteLine(header) + " must read \"[" + std::to_string(n)
                         + "-k\" with k a number from 1 up");
            expected = -1;
            return end;
        }
        const std::string name = blockHeader(headerSize, number);
        const std::string where = name + ": ";
        bool good = true;
        if (headerSize != n) {
            fault(i, where + "the block lies in the section " + quoted(sectionHeader(n)));
            good = false;
        }
        if (expected >= 0 && number != expected) {
            fault(i, where + "out of order; blocks go down from the count to 1, and "
                         + quoted(blockHeader(n, expected)) + " was due here");
            good = false;
        }
        expected = number - 1;

        ParsedBlock block;
        block.header = name;
        block.headerLine = static_cast<int>(i) + 1;
        block.puzzle.size = n;
        block.puzzle.number = number;
        const std::size_t bodyLines = end - i - 1;
        const std::size_t needed = 3 * static_cast<std::size_t>(n);
        for (std::size_t k = 0; k < bodyLines; ++k) {
            const std::size_t at = i + 1 + k;
            if (lines_[at].empty()) {
                fault(at, where + "an empty line inside the block");
                good = false;
                continue;
            }
            const int index = static_cast<int>(k % n);
            if (k < static_cast<std::size_t>(n))
                good &= readWallLine(at, where, "vertical", "row", index, n,
                                     [&](int wall) { block.puzzle.wallRight[index][wall] = true; });
            else if (k < 2 * static_cast<std::size_t>(n))
                good &= readWallLine(at, where, "horizontal", "column", index, n,
                                     [&](int wall) { block.puzzle.wallBelow[index][wall] = true; });
            else if (k < needed)
                good &= readSolutionRow(at, where, index, n, block.puzzle);
            else
                good &= readGiven(at, where, n, block.puzzle);
        }
        if (bodyLines < needed) {
            fault(end, where + "the block ends after "
                           + counted(static_cast<long long>(bodyLines), "line") + ", but it needs " + std::to_string(n) + " vertical-wall lines, "
                           + std::to_string(n) + " horizontal-wall lines and " + std::to_string(n)
                           + " solution rows");
            good = false;
        }
        if (good)
            section.blocks.push_back(std::move(block));
        return end;
    }

    template <typename SetWall>
    bool readWallLine(std::size_t at, const std::string& where, const char* kind, const char* unit,
                      int index, int n, SetWall setWall)
    {
        const std::string_view line = lines_[at];
        const std::string what = std::string(kind) + "-wall line of " + unit + " "
                                 + std::to_string(index + 1);
        int previous = 0;
        for (char c : line) {
            if (c < '0' || c > '9') {
                fault(at, where + "the " + what + " holds " + describeChar(c) + ", not a digit");
                return false;
            }
            const int wall = c - '0';
            if (wall == 0 || wall == n) {
                fault(at, where + "the " + what + " puts a wall on the border (" + c + ")");
                return false;
            }
            if (wall > n) {
                fault(at, where + "the " + what + " names " + c + ", outside the board");
                return false;
            }
            if (wall <= previous) {
                fault(at, where + "the " + what + " " + quoteLine(line)
                              + " is not in ascending order without repeats");
                return false;
            }
            previous = wall;
            setWall(wall - 1);
        }
        return true;
    }

    bool readSolutionRow(std::size_t at, const std::string& where, int row, int n, Puzzle& puzzle)
    {
        const std::string_view line = lines_[at];
        const std::string what = "solution row " + std::to_string(row + 1);
        for (char c : line) {
            if (c < '1' || c > '9') {
                fault(at, where + what + " holds " + describeChar(c) + ", not a digit 1 to 9");
                return false;
            }
        }
        if (line.size() != static_cast<std::size_t>(n)) {
            fault(at, where + what + " has " + std::to_string(line.size()) + " digits instead of "
                          + std::to_string(n));
            return false;
        }
        for (int column = 0; column < n; ++column)
            puzzle.solution[row][column] = static_cast<std::uint8_t>(line[column] - '0');
        return true;
    }

    bool readGiven(std::size_t at, const std::string& where, int n, Puzzle& puzzle)
    {
        const std::string_view line = lines_[at];
        const std::string what = "given " + quoteLine(line);
        if (line.size() != GivenLength) {
            fault(at, where + what + " must have 4 characters, like \"34=3\"");
            return false;
        }
        for (const std::size_t k : {GivenColumnAt, GivenRowAt}) {
            const char c = line[k];
            if (c < '1' || c > '0' + n) {
                fault(at, where + what + " names " + (k == GivenColumnAt ? "column " : "row ") + describeChar(c)
                              + ", not a digit 1 to " + std::to_string(n));
                return false;
            }
        }
        if (line[GivenMarkAt] != '=') {
            fault(at, where + what + " needs '=' as its third character");
            return false;
        }
        const char digit = line[GivenDigitAt];
        if (digit < '1' || digit > '9') {
            fault(at, where + what + " gives " + describeChar(digit) + ", not a digit 1 to 9");
            return false;
        }
        puzzle.givens.push_back({digitValue(line[GivenColumnAt]) - 1, digitValue(line[GivenRowAt]) - 1,
                                 digitValue(digit)});
        return true;
    }

    const LineIndex lines_;
    std::array<bool, LastCatalogueSize + 1> seen_{};
    int lastSize_ = 0;
    ParsedCatalogue result_;
};

}  // namespace

std::string quoteLine(std::string_view line)
{
    if (line.empty())
        return "an empty line";
    std::string text = "\"";
    for (std::size_t i = 0; i < line.size() && i < QuotedLength; ++i) {
        const char c = line[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            text += c;
        } else {
            static const char hex[] = "0123456789abcdef";
            text += "\\x";
            text += hex[byte >> 4];
            text += hex[byte & 15];
        }
    }
    text += '"';
    if (line.size() > QuotedLength)
        text += " (" + std::to_string(line.size()) + " characters)";
    return text;
}

ParsedCatalogue readCatalogue(std::string_view text) { return Reader(text).read(); }

}  // namespace quimbel::tools
