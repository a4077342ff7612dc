#pragma once

#include "Solutions.h"
#include "activity/imagination/parkinglot/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::parkinglot {

/// Drags a car to where it should go, along its lane and at a child's pace.
inline void slide(Driver& driver, const PlayGround& board, const Slides::Move& move) {
    const Parked& parked = board.park().cars().at(move.car);
    const Point from = board.car(move.car).bounds().center();
    const double cells = move.position - parked.position();
    const Point by = parked.isHorizontal() ? Point{cells * TILE_SIZE, 0} : Point{0, cells * TILE_SIZE};
    driver.drag(0.25s + 0.08s * std::abs(cells), {board.toStage(from), board.toStage(from + by)});
}

/// The recorded solution of a shipped car park that stands as it was dealt; else a search, which only the
/// small ones allow.
inline std::vector<Slides::Move> planFor(const CarPark& park) {
    const Slides::State now = Slides{park}.start();
    const std::vector<CarPark> levels = readLevels();
    for (std::size_t level = 0; level < levels.size() && level < SOLUTIONS.size(); ++level) {
        if (Slides{levels[level]}.start() == now && levels[level].cols() == park.cols())
            return SOLUTIONS[level];
    }
    return solve(park).value_or(std::vector<Slides::Move>{});
}

/// Frees the pink car of each car park. It keeps its plan while the cars stand where it expects them.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 4s; }

private:
    void turn(Game& game) override {
        const PlayGround& board = game.playground();
        if (!board.takesTouches()) return;
        const Slides rules{board.park()};
        if (rules.start() != _expected || _plan.empty()) {
            _plan = planFor(board.park());
            std::ranges::reverse(_plan);
            _expected = rules.start();
        }
        if (_plan.empty()) return;
        const Slides::Move move = _plan.back();
        _plan.pop_back();
        _expected = rules.apply(_expected, move);
        slide(driver, board, move);
        driver.wait(0.2s);
    }

    std::vector<Slides::Move> _plan;  ///< from the last move to the next
    Slides::State _expected;
};

}  // namespace velko::parkinglot
