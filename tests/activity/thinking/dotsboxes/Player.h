/*
 * Drives the dots and boxes game in tests by picking a link and tapping it on the stage. Each turn
 * reads the ground's board, asks the strategist for a link and waits until the tap has taken
 * effect. The strategist tries moves on copies of the board and has two ways to decide: plain
 * rules while more than twenty links are open and one of them is harmless or closes a box, and a
 * search to the end otherwise. The search keeps its memo and budget for one choice only.
 */
#pragma once

#include <cstdint>
#include <unordered_map>

#include "activity/thinking/dotsboxes/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::dotsboxes {

/// Plays as a strong child plays against this computer, which always takes what it can: early on it takes
/// what it can and gives away no box while it need not; towards the end it works out, against the
/// computer's known replies, which of its own moves ends with the most boxes.
class Strategist {
public:
    std::optional<Link> choose(const Board& board) {
        const std::vector<Link> open = board.openLinks();
        if (open.empty()) return std::nullopt;
        // With nothing to close and no harmless link, the board goes to the search at whatever
        // size, since each move there gives something away.
        if (!hasSafeLink(board) || std::ssize(open) <= SEARCH_FROM) {
            _memo.clear();
            _budget = SEARCH_BUDGET;
            std::optional<Link> best;
            // Lies below what a board can yield, so the first link replaces it; a later link must
            // do better, so the earliest of equals stays.
            int bestValue = -1000;
            for (const Link& link : open) {
                Board next = board;
                const int taken = static_cast<int>(next.draw(link, Side::player).size());
                const int value = taken + (taken > 0 ? search(next, Side::player) : search(next, Side::ai));
                if (value > bestValue) bestValue = value, best = link;
            }
            // A search that ran out of budget has counted unfinished boards as 0, so its answer is
            // dropped and the plain rules below decide.
            if (best && _budget > 0) return best;
        }
        for (const Link& link : open) {
            if (!board.boxesClosedBy(link, Side::player).empty()) return link;
        }
        for (const Link& link : open) {
            if (isSafe(board, link)) return link;
        }
        // Reached only after a search that ran out, when each link left gives some box its third
        // side.
        return leastGiving(board, open);
    }

private:
    // Calls of search() on boards not yet full, memo hits included, that one choice may spend.
    static constexpr int SEARCH_BUDGET = 400'000;
    /// Links left from which the rest is worked out in full: some thousands of boards.
    static constexpr int SEARCH_FROM = 20;

    /// Whether drawing it gives no box its third side.
    static bool isSafe(const Board& board, const Link& link) {
        // Sides are compared before and after, so a box that already had three does not count
        // against the link. Rows and columns count dots, hence one box fewer each way.
        Board next = board;
        next.draw(link, Side::player);
        for (int row = 0; row < board.rows() - 1; ++row) {
            for (int col = 0; col < board.cols() - 1; ++col) {
                if (next.sidesOf({col, row}) == 3 && board.sidesOf({col, row}) != 3) return false;
            }
        }
        return true;
    }
    // A link that closes a box counts as well, so choose() goes on taking boxes by its plain rules
    // while many links are left.
    static bool hasSafeLink(const Board& board) {
        for (const Link& link : board.openLinks()) {
            if (isSafe(board, link) || !board.boxesClosedBy(link, Side::player).empty()) return true;
        }
        return false;
    }
    static Link leastGiving(const Board& board, const std::vector<Link>& open) {
        Link best = open.front();
        int fewest = 1000;
        for (const Link& link : open) {
            Board next = board;
            next.draw(link, Side::player);
            int given = 0;
            // Lets the computer play on while its draws close something. Draws are counted, not
            // boxes: one that closes two boxes adds 1.
            for (Board after = next; !after.isFull();) {
                const auto taken = after.aiChoice();
                if (!taken || after.draw(*taken, Side::ai).empty()) break;
                ++given;
            }
            if (given < fewest) fewest = given, best = link;
        }
        return best;
    }
    // Bit 0 holds the side to move and each link of the board takes the next bit, so at most 63
    // links fit. Who drew a link is left out, as the value counts only boxes still to come.
    static std::uint64_t keyOf(const Board& board, Side toMove) {
        std::uint64_t key = toMove == Side::player ? 1 : 0;
        int bit = 1;
        for (int row = 0; row < board.rows(); ++row) {
            for (int col = 0; col < board.cols(); ++col) {
                for (const Direction direction : {Direction::right, Direction::down}) {
                    const Link link{{col, row}, direction};
                    if (!board.contains(link)) continue;
                    if (board.drawnBy(link) != Side::none) key |= std::uint64_t{1} << bit;
                    ++bit;
                }
            }
        }
        return key;
    }
    /// The player's boxes less the computer's from here to the end.
    int search(const Board& board, Side toMove) {
        // Once the budget is gone each call returns 0 at once, which unwinds the recursion;
        // choose() then ignores the result.
        if (board.isFull() || --_budget <= 0) return 0;
        const std::uint64_t key = keyOf(board, toMove);
        if (const auto known = _memo.find(key); known != _memo.end()) return known->second;
        int value = 0;
        if (toMove == Side::ai) {
            // Only the computer's own reply is followed, so no maximum is taken here. A closed box
            // leaves the turn with the same side.
            Board next = board;
            const auto link = next.aiChoice();
            const int taken = static_cast<int>(next.draw(*link, Side::ai).size());
            value = -taken + (taken > 0 ? search(next, Side::ai) : search(next, Side::player));
        } else {
            value = -1000;
            for (const Link& link : board.openLinks()) {
                Board next = board;
                const int taken = static_cast<int>(next.draw(link, Side::player).size());
                value = std::max(value,
                                 taken + (taken > 0 ? search(next, Side::player) : search(next, Side::ai)));
            }
        }
        _memo[key] = value;
        return value;
    }

    // Values stored as the budget runs out may rest on unfinished boards, so the memo must be
    // cleared before each new search.
    std::unordered_map<std::uint64_t, int> _memo;
    int _budget = 0;
};

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 14s; }

    /// A point well inside the link's touch area, on the stage.
    static Point tapPoint(const PlayGround& playground, const Link& link) {
        constexpr double INSIDE = 12;
        const Point middle = PlayGround::middleOf(link);
        const Point towards = unitVector(link.direction);
        // Steps back against the link's direction: for a link to the right, 12 units left of its
        // middle.
        return playground.toStage({middle.x - towards.x * INSIDE, middle.y - towards.y * INSIDE});
    }

private:
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!playground.takesTouches() || !playground.isPlayersTurn()) return;
        const auto link = _strategist.choose(playground.board());
        if (!link) return;
        driver.wait(0.4s);
        driver.tap(tapPoint(playground, *link));
        // Without this wait the next turn could read the board before the tap took effect and
        // choose the same link again.
        driver.waitUntil(
            [&] { return !playground.takesTouches() || playground.board().drawnBy(*link) != Side::none; });
    }

    Strategist _strategist;
};

}  // namespace velko::dotsboxes
