// A text's lines, found on demand: only every 32nd line's start is kept, so that even a text
// of empty lines costs a small part of its own size to index.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quimbel::tools {

// Cuts as splitText does: at each LF, without the LF or a carriage return before it, and a
// final line break adds no empty line.
class LineIndex {
public:
    explicit LineIndex(std::string_view text);

    std::size_t size() const { return count_; }
    // Fastest when read forward; any index below size() is allowed.
    std::string_view operator[](std::size_t index) const;

    std::size_t carriageReturns() const { return carriageReturns_; }          // lines ending in CR
    std::size_t firstCarriageReturn() const { return firstCarriageReturn_; }  // index of the first
    bool finalBreakMissing() const { return finalBreakMissing_; }             // no LF at the end

private:
    static constexpr std::size_t Stride = 32;

    std::size_t lineEnd(std::size_t start) const;  // the LF after start, or the text's end

    std::string_view text_;
    std::vector<std::size_t> starts_;  // the start of lines 0, Stride, 2 Stride, ...
    std::size_t count_ = 0;
    std::size_t carriageReturns_ = 0;
    std::size_t firstCarriageReturn_ = 0;
    bool finalBreakMissing_ = false;
    // The line read last, where the next forward read starts.
    mutable std::size_t lastIndex_ = 0;
    mutable std::size_t lastStart_ = 0;
};

}  // namespace quimbel::tools
