// The steps undo and redo walk: the changes made, bounded, kept only while the program runs.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace quimbel {

template <typename Step>
class UndoHistory {
public:
    explicit UndoHistory(std::size_t limit = 1000) : limit_(limit) {}

    // A change was made: one step to undo, and nothing left to redo. Past the limit
    // the oldest step goes.
    void record(Step step)
    {
        undo_.push_back(std::move(step));
        if (undo_.size() > limit_)
            undo_.pop_front();
        redo_.clear();
    }

    // The step to take back, which redo then brings again.
    std::optional<Step> undo() { return move(undo_, redo_); }
    // The step to bring again, which undo then takes back.
    std::optional<Step> redo() { return move(redo_, undo_); }

    std::size_t undoSteps() const { return undo_.size(); }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

private:
    static std::optional<Step> move(std::deque<Step>& from, std::deque<Step>& to)
    {
        if (from.empty())
            return std::nullopt;
        to.push_back(std::move(from.back()));
        from.pop_back();
        return to.back();
    }

    std::size_t limit_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace quimbel
