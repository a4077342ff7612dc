#pragma once

#include "Strokes.h"
#include "activity/imagination/oneliner/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::oneliner {

/// Taps the points of the drawing board in turn.
inline void trace(Driver& driver, const Board& board, const Figure& figure, const std::vector<int>& points) {
    for (const int point : points) driver.tap(board.toStage(Board::centerOf(figure.locations[point])));
}

/// Chooses a ghost, or the same one again where its stroke went astray, and traces its figure.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 7.2s; }

private:
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!game.isPlaying() || !playground.takesTouches() || playground.ghosts().empty()) return;
        driver.wait(0.3s);
        const Board& board = playground.board();
        const Figure& figure = playground.figures().at(board.level());
        const bool fresh = board.visible() && !board.stroke().current() &&
                           board.stroke().links().size() == figure.links.size();
        if (!playground.currentGhost() || !fresh) {
            const Ghost* ghost = playground.currentGhost();
            return driver.tap(ghost ? *ghost : *playground.ghosts().front());
        }
        if (const auto points = solve(figure)) trace(driver, board, figure, *points);
    }
};

}  // namespace velko::oneliner
