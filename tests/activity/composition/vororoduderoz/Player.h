#pragma once

#include <optional>

#include "activity/composition/vororoduderoz/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::vororoduderoz {

/// The order in which a stack still clears to the last tile, by a search that tries the free pairs in turn;
/// empty if it cannot, or if the search takes more than `budget` steps.
inline std::vector<std::pair<int, int>> clearingOrder(const Floors& floors, int& budget) {
    if (floors.empty() || --budget < 0) return {};
    const std::vector<int> free = floors.selectable();
    for (std::size_t a = 0; a < free.size(); ++a) {
        for (std::size_t b = a + 1; b < free.size(); ++b) {
            if (floors.tile(free[a]).type != floors.tile(free[b]).type) continue;
            Floors after = floors;
            after.remove(free[a]);
            after.remove(free[b]);
            if (after.empty()) return {{free[a], free[b]}};
            std::vector<std::pair<int, int>> rest = clearingOrder(after, budget);
            if (rest.empty()) continue;
            rest.insert(rest.begin(), {free[a], free[b]});
            return rest;
        }
    }
    return {};
}

/// Picks, two by two, the free pair that leaves a stack that still clears, or any free pair if none does.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// The first stack while it still stands whole.
    Seconds cardMoment() const override { return 1s; }

private:
    static constexpr int SEARCH_BUDGET = 20000;

    void turn(Game& game) override {
        const Board& board = game.board();
        if (!board.takesTouches() || game.showsNotice()) return;
        const Floors& floors = board.floors();
        if (floors.empty()) return;
        int budget = SEARCH_BUDGET;
        std::vector<std::pair<int, int>> order = clearingOrder(floors, budget);
        if (order.empty()) order = anyPair(floors);
        if (order.empty()) return;
        auto [first, second] = order.front();
        if (board.selected() == second) std::swap(first, second);
        driver.wait(0.2s);
        if (const std::optional<int> picked = board.selected(); picked && *picked != first) {
            driver.tap(board.toStage(board.centerOf(*picked)));  // puts it back
        }
        if (board.selected() != first) driver.tap(board.toStage(board.centerOf(first)));
        driver.wait(0.2s);
        driver.tap(board.toStage(board.centerOf(second)));
    }

    static std::vector<std::pair<int, int>> anyPair(const Floors& floors) {
        const std::vector<int> free = floors.selectable();
        for (std::size_t a = 0; a < free.size(); ++a) {
            for (std::size_t b = a + 1; b < free.size(); ++b) {
                if (floors.tile(free[a]).type == floors.tile(free[b]).type) return {{free[a], free[b]}};
            }
        }
        return {};
    }
};

}  // namespace velko::vororoduderoz
