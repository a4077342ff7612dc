#pragma once

#include <algorithm>

#include "activity/imagination/pictureblock/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::pictureblock {

/// Whether a piece lies upright on its own place.
inline bool isHome(const Game& game, const Block& block) {
    return block.orientation() == 0 &&
           dropCell(block.position() - game.gridOrigin(), block.span()) == block.coords().home() &&
           block.position() == game.gridOrigin() + centerOn(block.coords().home(), block.span());
}

/// Where a piece's centre belongs, on the stage.
inline Point homeOnStage(const Game& game, const Block& block) {
    return block.parent()->toStage(game.gridOrigin() + centerOn(block.coords().home(), block.span()));
}

/// The piece that is to be put in place next: the topmost of those that are not yet, so that nothing lies
/// over it. Null when all are.
inline const Block* nextPiece(const Game& game) {
    const Block* next = nullptr;
    std::size_t depth = 0;
    for (const Ptr<Block>& block : game.pieces()) {
        if (isHome(game, *block)) continue;
        const auto& siblings = block->parent()->children();
        const auto at = static_cast<std::size_t>(std::ranges::find(siblings, block) - siblings.begin());
        if (!next || at > depth) std::tie(next, depth) = std::tuple{block.get(), at};
    }
    return next;
}

/// Takes the topmost loose piece, turns it upright and carries it home.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 9s; }

private:
    void turn(Game& game) override {
        if (!game.isOpen()) return;
        const Block* block = nextPiece(game);
        if (!block) return;
        driver.wait(0.3s);
        if (block->orientation() != 0) {
            if (game.current() != block) return driver.tap(*block);
            driver.tap(game.rotateButton());
            return driver.wait(Block::ANIM_TIME);
        }
        driver.drag(0.5s, {block->toStage(), homeOnStage(game, *block)});
    }
};

}  // namespace velko::pictureblock
