#pragma once

#include <map>
#include <optional>
#include <vector>

#include "activity/common/PuzzleSearch.h"
#include "activity/observation/buttonsscissors/Board.h"

namespace velko::buttonsscissors {

/// The jeans' rules for the search: a move is one stroke along a single line.
struct Cuts {
    struct State {
        Board board;

        bool operator==(const State& other) const { return board.grid() == other.board.grid(); }
        std::size_t hash() const { return hashOf(board.grid()); }
    };
    using Move = std::vector<Cell>;

    std::vector<Move> moves(const State& state) const {
        // A colour with one button left can never be cut, so nothing from here leads anywhere.
        if (state.board.hasLoneButton()) return {};
        return state.board.lineCuts();
    }
    State apply(State state, const Move& move) const {
        state.board.cut(move);
        return state;
    }
    bool isSolved(const State& state) const { return state.board.isCleared(); }
};

/// The cuts that clear the board, the largest first where there is a choice, found depth first; none if it
/// cannot be cleared.
inline std::optional<std::vector<Cuts::Move>> plan(const Board& board) {
    std::map<std::vector<int>, bool> dead;
    std::vector<Cuts::Move> cuts;
    const Cuts rules;
    const std::function<bool(const Board&)> search = [&](const Board& from) {
        if (from.isCleared()) return true;
        const std::vector<int> key(from.grid().begin(), from.grid().end());
        if (dead.contains(key)) return false;
        std::vector<Cuts::Move> moves = rules.moves({from});
        std::ranges::stable_sort(moves, [](const auto& a, const auto& b) { return a.size() > b.size(); });
        for (const Cuts::Move& move : moves) {
            cuts.push_back(move);
            if (search(rules.apply({from}, move).board)) return true;
            cuts.pop_back();
        }
        dead[key] = true;
        return false;
    };
    if (!search(board)) return std::nullopt;
    return cuts;
}

}  // namespace velko::buttonsscissors
