#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <unordered_map>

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

/// Gifts that no gift of their kind touches.
inline int loneGifts(const Board& board) {
    int lone = 0;
    for (const Cell cell : board.items().cells()) {
        const int kind = board.kindAt(cell);
        if (kind == EMPTY_TILE) continue;
        const bool joined = board.kindAt({cell.col, cell.row - 1}) == kind ||
                            board.kindAt({cell.col - 1, cell.row}) == kind ||
                            board.kindAt({cell.col + 1, cell.row}) == kind ||
                            board.kindAt({cell.col, cell.row + 1}) == kind;
        lone += joined ? 0 : 1;
    }
    return lone;
}

/// For telling walls apart quickly; walls that share one are still compared whole.
inline std::size_t wallHash(const Board& board) {
    std::size_t hash = 14695981039346656037ULL;
    for (const int kind : board.items())
        hash = (hash ^ static_cast<std::size_t>(kind + 1)) * 1099511628211ULL;
    return hash;
}

/// What a lone gift on the wall is reckoned to cost in the end.
inline constexpr double LONE_GIFT_OUTLOOK = 3;

/// A beam search for the taps that cost the fewest lone gifts: down to the empty wall, or, with `groupsOnly`,
/// until no group is left.
inline Plan plan(const Board& board, bool groupsOnly, int width = 200) {
    struct Line {
        Board board;
        Plan plan;
    };
    /// A tap on a line of the beam, kept as little as can be until it is known to stay in the beam.
    struct Step {
        Board after;
        std::size_t from;
        Cell tap;
        bool lone;
        int points;
        double outlook;
    };
    std::vector<Line> beam{{board, {}}};
    std::optional<Plan> best;
    while (!beam.empty()) {
        std::vector<Step> next;
        // Taps in another order often leave the same wall: it is followed once, by its best way there.
        std::unordered_map<std::size_t, std::size_t> walls;
        for (std::size_t from = 0; from < beam.size(); ++from) {
            const Line& line = beam[from];
            bool ended = true;
            for (const auto& group : groupsOf(line.board)) {
                const bool lone = group.size() == 1;
                if (lone && groupsOnly) continue;
                ended = false;
                Board after = afterTaking(line.board, group);
                const int points = line.plan.points + static_cast<int>(group.size()) - (lone ? 10 : 0);
                const auto [known, fresh] = walls.try_emplace(wallHash(after), next.size());
                if (!fresh && next[known->second].after == after) {
                    Step& same = next[known->second];
                    if (same.points >= points) continue;
                    same.outlook += points - same.points;
                    same = {std::move(same.after), from, group.front(), lone, points, same.outlook};
                    continue;
                }
                // Some of the lone gifts left will cost as much, and some will join others as the wall
                // settles.
                const double outlook = points - LONE_GIFT_OUTLOOK * loneGifts(after);
                next.push_back({std::move(after), from, group.front(), lone, points, outlook});
            }
            if (ended && (!best || line.plan.points > best->points)) best = line.plan;
        }
        std::ranges::stable_sort(next, std::greater{}, &Step::outlook);
        if (std::ssize(next) > width) next.erase(next.begin() + width, next.end());
        std::vector<Line> kept;
        kept.reserve(next.size());
        for (Step& step : next) {
            Plan way = beam[step.from].plan;
            way.taps.push_back(step.tap);
            way.loneTaps += step.lone;
            way.points = step.points;
            kept.push_back({std::move(step.after), std::move(way)});
        }
        beam = std::move(kept);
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
        // What the walls after this one bring, by their level; past the last, the seconds that are left.
        // Measured over many deals with this player before its search followed each wall only once; it has
        // cleared more walls since.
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
