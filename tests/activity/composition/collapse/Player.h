#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "activity/composition/collapse/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::collapse {

/// Each group of the board once, by its first cell in reading order; lone gifts are groups of one.
inline std::vector<std::vector<Cell>> groupsOf(const Board& board) {
    std::vector<std::vector<Cell>> groups;
    Grid<bool> seen(COLS, ROWS, false);
    for (const Cell cell : board.items().cells()) {
        if (board.kindAt(cell) == EMPTY_TILE || seen[cell]) continue;
        groups.push_back(board.group(cell));
        for (const Cell member : groups.back()) seen[member] = true;
    }
    return groups;
}

inline int loneGifts(const Board& board) {
    return static_cast<int>(
        std::ranges::count_if(groupsOf(board), [](const auto& group) { return group.size() == 1; }));
}

inline int giftsOn(const Board& board) {
    return static_cast<int>(
        std::ranges::count_if(board.items(), [](int kind) { return kind != EMPTY_TILE; }));
}

/// The board after a tap has taken a group and the wall has settled.
inline Board afterTaking(Board board, const std::vector<Cell>& group) {
    board.remove(group);
    board.fall();
    board.closeColumns();
    return board;
}

/// A way through a wall, and what it is worth: a point a gift, less ten for each lone gift tapped.
struct Plan {
    std::vector<Cell> taps;
    int loneTaps = 0;
    int points = 0;
};

/// What a lone gift on the wall is reckoned to cost in the end.
inline constexpr double LONE_GIFT_OUTLOOK = 3;

/// A beam search for the taps that cost the fewest lone gifts: down to the empty wall, or, with `groupsOnly`,
/// until no group is left.
inline Plan plan(const Board& board, bool groupsOnly, int width = 200) {
    struct Line {
        Board board;
        Plan plan;
    };
    std::vector<Line> beam{{board, {}}};
    std::optional<Plan> best;
    const auto value = [](const Plan& plan) { return plan.points; };
    while (!beam.empty()) {
        std::vector<std::pair<double, Line>> next;
        for (const Line& line : beam) {
            bool ended = true;
            for (const auto& group : groupsOf(line.board)) {
                const bool lone = group.size() == 1;
                if (lone && groupsOnly) continue;
                ended = false;
                Line after{afterTaking(line.board, group), line.plan};
                after.plan.taps.push_back(group.front());
                after.plan.loneTaps += lone;
                after.plan.points += static_cast<int>(group.size()) - (lone ? 10 : 0);
                // Some of the lone gifts left will cost as much, and some will join others as the wall
                // settles.
                const double outlook = after.plan.points - LONE_GIFT_OUTLOOK * loneGifts(after.board);
                next.push_back({outlook, std::move(after)});
            }
            if (ended && (!best || value(line.plan) > value(*best))) best = line.plan;
        }
        std::ranges::stable_sort(next, std::greater{}, [](const auto& entry) { return entry.first; });
        if (std::ssize(next) > width) next.resize(width);
        beam.clear();
        for (auto& [outlook, line] : next) beam.push_back(std::move(line));
    }
    return best.value_or(Plan{});
}

/// Plays a wall through as planned at its start, or takes only its groups and then lets the time run out,
/// whichever brings more in the end: a lone gift costs ten, and later walls have more kinds.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

    /// The taps for a wall of that level, and whether they clear it.
    static std::pair<Plan, bool> choose(const Board& board, int level) {
        Plan clearing = plan(board, false);
        Plan groups = plan(board, true);
        // What the walls after this one bring, by their level, with this player; past the last, the seconds
        // that are left.
        // Measured over many deals.
        constexpr std::array LATER_WALLS{0, 236, 168, 112, 74, 50, 42, 35, 29, 26, 80};
        const int later = LATER_WALLS.at(std::min<int>(level, std::ssize(LATER_WALLS) - 1));
        if (clearing.points + later > groups.points) return {clearing, true};
        return {groups, false};
    }

private:
    void turn(Game& game) override {
        if (!game.takesTaps() || game.board().isEmpty()) return;
        if (_expected != game.board()) {
            _taps.clear();
            const auto& taps =
                choose(game.board(), game.isInstruction() ? 1 : runningActivity().level()).first.taps;
            _taps.assign(taps.begin(), taps.end());
        }
        // With its groups taken, it waits for the time to run out.
        if (_taps.empty()) {
            _expected = game.board();
            return driver.wait(1s);
        }
        driver.wait(0.25s);
        if (!game.takesTaps()) return;
        const Cell tap = _taps.front();
        _taps.pop_front();
        _expected = afterTaking(game.board(), game.board().group(tap));
        driver.tap(game.stageSpotOf(tap));
    }

    std::optional<Board> _expected;
    std::deque<Cell> _taps;
};

}  // namespace velko::collapse
