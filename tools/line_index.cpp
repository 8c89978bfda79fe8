// A text's lines, found on demand.
#include "line_index.h"

namespace quimbel::tools {

// Scans the text once, keeps the start of every Stride-th line, and finds any other line by
// walking forward from a kept start or from the line read last. The text is viewed, not copied, so
// its characters must outlive the index.
LineIndex::LineIndex(std::string_view text) : text_(text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        if (count_ % Stride == 0)
            starts_.push_back(start);
        const std::size_t end = lineEnd(start);
        if (end == text.size())
            finalBreakMissing_ = true;
        if (end > start && text[end - 1] == '\r' && carriageReturns_++ == 0)
            firstCarriageReturn_ = count_;
        ++count_;
        start = end + 1;
    }
}

std::size_t LineIndex::lineEnd(std::size_t start) const
{
    const std::size_t end = text_.find('\n', start);
    return end == std::string_view::npos ? text_.size() : end;
}

std::string_view LineIndex::operator[](std::size_t index) const
{
    std::size_t at = index / Stride * Stride;
    std::size_t start = starts_[index / Stride];
    if (lastIndex_ <= index && lastIndex_ > at) {
        at = lastIndex_;
        start = lastStart_;
    }
    for (; at < index; ++at)
        start = lineEnd(start) + 1;
    lastIndex_ = index;
    lastStart_ = start;
    std::string_view line = text_.substr(start, lineEnd(start) - start);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

}  // namespace quimbel::tools
