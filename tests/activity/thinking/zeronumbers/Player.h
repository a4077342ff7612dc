#pragma once

#include "activity/common/PuzzleSearch.h"
#include "activity/thinking/zeronumbers/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::zeronumbers {

/// The board as it stands, for the rules.
inline Level levelOf(const PlayGround& playground) {
    Level level{static_cast<int>(std::lround(playground.localBounds().height / NumberBlock::TILE_SIZE)),
                static_cast<int>(std::lround(playground.localBounds().width / NumberBlock::TILE_SIZE)),
                {}};
    for (const Ptr<NumberBlock>& block : playground.blocks()) {
        level.blocks.push_back({block->cell().row, block->cell().col, block->value()});
    }
    return level;
}

/// Works out an order that cleans the board, and sweeps its first block; a board that cannot be cleaned any
/// more is laid out again.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

private:
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!playground.takesTouches() || playground.blocks().empty()) return;
        const Level level = levelOf(playground);
        const Sweeps rules(level);
        const auto solution = solvePuzzle(rules, rules.start(level));
        if (!solution.solved()) return driver.tap(game.replayButton());
        const Sweep& sweep = solution.moves.front();
        const Point from = playground.toStage({(sweep.from.col + 0.5) * NumberBlock::TILE_SIZE,
                                               (sweep.from.row + 0.5) * NumberBlock::TILE_SIZE});
        // A moment to look before each sweep.
        driver.wait(0.6s);
        driver.swipe(from, sweep.direction);
        driver.waitUntil([&playground] { return playground.takesTouches() || playground.blocks().empty(); });
    }
};

}  // namespace velko::zeronumbers
