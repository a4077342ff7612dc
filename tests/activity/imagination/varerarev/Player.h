#pragma once

#include "Plan.h"
#include "activity/imagination/varerarev/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::varerarev {

/// Drags a tube by its first cell so far that it jumps straight to the cell where its box is to stand.
inline void drag(Driver& driver, const PlayGround& playground, int tube, Cell target) {
    const TubePlace& place = playground.field().tubes().at(tube);
    const Cell cell = place.cell + tubeShape(place.type).cells.front();
    const Point from = PlayGround::centerOf(cell);
    const Cell offset = target - place.cell;
    // A little past the whole cells, so that rounding cannot fall short of them.
    const auto past = [](int cells) { return cells * TILE_SIZE + (cells > 0 ? 16 : cells < 0 ? -16 : 0); };
    driver.down(playground.toStage(from));
    driver.move(playground.toStage(from + Point{past(offset.col), past(offset.row)}));
    driver.up();
}

/// Makes the drags of the level's recorded solution, each at the first moment that it works.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 3s; }

private:
    void turn(Game& game) override {
        const PlayGround& playground = game.playground();
        if (!game.isPlaying() || !playground.takesTouches() || playground.field().isOver()) return;
        const Field& field = playground.field();
        const std::vector<Step>& steps = SOLUTIONS.at(field.level().number - 1);
        std::size_t next = 0;
        while (next < steps.size() && field.tubes()[steps[next].tube].cell == steps[next].target) ++next;
        if (next == steps.size() || !isDue(field, steps, next)) return;
        drag(driver, playground, steps[next].tube, steps[next].target);
    }
};

}  // namespace velko::varerarev
