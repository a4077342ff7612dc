#pragma once

#include "activity/memory/dungeonescape/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::dungeonescape {

/// The plank over the next stone, while the lion waits for a tap.
inline const Node* nextPlank(const Game& game) {
    const PlayGround& board = game.playground();
    const int col = board.lion().col + 1;
    if (!board.takesTouches() || board.lion().isTweening() || col >= board.river().hiddenCols())
        return nullptr;
    return board.plankAt(col, board.river().stoneRow(col));
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 3.2s; }

private:
    void turn(Game& game) override {
        if (const Node* plank = nextPlank(game)) driver.tap(*plank);
    }
};

}  // namespace velko::dungeonescape
