// The steps undo and redo walk: the states before each change, bounded, kept only while the program runs.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace quimbel {

template <typename State>
class UndoHistory {
public:
    explicit UndoHistory(std::size_t limit = 1000) : limit_(limit) {}

    // A change was made from state before: one step to undo, and nothing left to redo.
    void record(State before)
    {
        undo_.push_back(std::move(before));
        if (undo_.size() > limit_)
            undo_.pop_front();
        redo_.clear();
    }

    // The state to go back to from current, which redo then brings again.
    std::optional<State> undo(State current)
    {
        return step(undo_, redo_, std::move(current));
    }

    std::optional<State> redo(State current)
    {
        return step(redo_, undo_, std::move(current));
    }

    std::size_t undoSteps() const { return undo_.size(); }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

private:
    std::optional<State> step(std::deque<State>& from, std::deque<State>& to, State current)
    {
        if (from.empty())
            return std::nullopt;
        State next = std::move(from.back());
        from.pop_back();
        to.push_back(std::move(current));
        return next;
    }

    std::size_t limit_;
    std::deque<State> undo_;
    std::deque<State> redo_;
};

}  // namespace quimbel
