#pragma once

#include "activity/memory/scratchsniff/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::scratchsniff {

/// A clue bear's photo still to be found, if the board takes touches.
inline std::optional<int> nextTarget(const Game& game) {
    const PlayGround& board = game.playground();
    if (!board.takesTouches()) return std::nullopt;
    for (int cell = 0; cell < board.layout().cells(); ++cell) {
        if (board.frame(cell).isCorrect() && board.frame(cell).takesTouches()) return cell;
    }
    return std::nullopt;
}

/// A photo of a bear that fits no clue.
inline int wrongCell(const Game& game) {
    int cell = 0;
    while (game.playground().frame(cell).isCorrect()) ++cell;
    return cell;
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4.5s; }

private:
    void turn(Game& game) override {
        if (const std::optional<int> target = nextTarget(game)) driver.tap(game.playground().frame(*target));
    }
};

}  // namespace velko::scratchsniff
