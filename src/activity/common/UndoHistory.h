#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace velko {

/// The states a puzzle was in before each move, to take moves back one by one, newest first.
template <class State>
class UndoHistory {
public:
    /// Before a move changes it.
    void remember(State state) { _states.push_back(std::move(state)); }
    /// The state before the last move that was remembered, which is forgotten; none if there is none.
    std::optional<State> undo() {
        if (_states.empty()) return std::nullopt;
        std::optional<State> last(std::move(_states.back()));
        _states.pop_back();
        return last;
    }

private:
    std::vector<State> _states;
};

}  // namespace velko
