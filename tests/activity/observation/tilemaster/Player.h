/*
 * Plays TileMaster by script: a turn seeks three parasols of one kind in sight and taps those not
 * yet picked. The tests use the same helpers to judge sight and readiness.
 */
#pragma once

#include <algorithm>
#include <map>

#include "activity/observation/tilemaster/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::tilemaster {

/// Whether a parasol is in the world and wholly on the screen below the dashboard.
inline bool inSight(const Parasol& parasol) {
    const Rect box = parasol.stageBounds();
    const Point middle = box.center();
    // Measured by RADIUS about the middle, so the box's own size does not matter.
    return parasol.body && middle.y - Parasol::RADIUS >= BaseDashBoard::BOARD_HEIGHT &&
           middle.y + Parasol::RADIUS <= scaledHeight();
}

inline bool isReady(const Game& game) {
    return game.isPlaying() && game.playground().takesTouches();
}

/// Three parasols of a kind in sight, those already picked first; empty if there are none.
inline std::vector<const Parasol*> tripleInSight(const Game& game) {
    const PlayGround2& board = game.playground();
    std::map<int, std::vector<const Parasol*>> byKind;
    for (const Ptr<Parasol>& picked : board.selection()) byKind[picked->type].push_back(picked.get());
    for (const Ptr<Parasol>& parasol : board.parasols()) {
        // Picked ones were added above; taking them again would count one parasol twice.
        if (!parasol->selected() && inSight(*parasol)) byKind[parasol->type].push_back(parasol.get());
    }
    // A pick already begun fixes the kind, as a tap on another would clear it: with one picked and
    // one more in sight the result is empty, even if another kind has three.
    if (!board.selection().empty()) {
        std::vector<const Parasol*> started = byKind[board.selection().front()->type];
        if (started.size() >= 3) started.resize(3);
        return started.size() == 3 ? started : std::vector<const Parasol*>{};
    }
    // The map is ordered, so the lowest type with three wins.
    for (auto& [kind, parasols] : byKind) {
        if (parasols.size() >= 3) return {parasols.begin(), parasols.begin() + 3};
    }
    return {};
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 2.5s; }

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        const std::vector<const Parasol*> triple = tripleInSight(game);
        if (triple.empty()) return;
        for (const Parasol* parasol : triple) {
            // Another tap would let a picked parasol go.
            if (parasol->selected()) continue;
            driver.tap(parasol->stageBounds().center());
        }
    }
};

}  // namespace velko::tilemaster
