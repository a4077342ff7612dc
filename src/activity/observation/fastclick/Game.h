#pragma once

#include "Circle.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseGame.h"
#include "engine/Grid.h"

namespace velko::fastclick {

/// What a touched flower is worth: 20 at its birth, down to 1 at its end.
int pointsFor(int framesLeft);

/// Flowers spring up in the cells of a grid, one every half second, and bloom and wither. A touched flower is
/// reported as a step with its points, and vanishes. There are no levels and nothing to miss.
class Game : public BaseGame {
public:
    static constexpr double CELL_SIZE = 256;
    /// Across the picture of a bed of earth, in design units.
    static constexpr double BED_SIZE = 184;
    static constexpr int COLS = 5;
    /// The grid starts below the dashboard.
    static constexpr double TOP = DASHBOARD_BAND;
    static constexpr int POOL_SIZE = 6;
    static constexpr Seconds CREATION_TIME = 0.5s;
    static constexpr int MAX_SCORE = 20;

    using BaseGame::BaseGame;

    /// How a cell's bed is edged: each row and each column shows every edging.
    static const char* bedOf(Cell cell);
    /// As many as fit below the dashboard.
    static int rows();
    /// The middle of a cell, in the game's space.
    static Point cellCenter(Cell cell);

    /// Showing now, in the order in which they sprang up.
    const std::vector<Ptr<Circle>>& circles() const { return _circles; }
    /// The cell that the next flower takes.
    Cell nextCell() const { return _positions.front(); }

    /// The flowers keep coming and fading behind the curtain, closed to touches, until the board is cleared.
    void stop() override {}
    void clearGame() override;

private:
    void build() override;
    void addBeds();
    void init(int level) override;
    void spawn();
    void age();
    void onTouch(Circle& circle);
    void hide(Circle& circle);

    std::vector<Ptr<Circle>> _pools;
    std::vector<Ptr<Circle>> _circles;
    Ring<Cell> _positions;
    Task _timer;
    Ptr<Node> _itemLayer;
    Ptr<Node> _symbolLayer;
};

}  // namespace velko::fastclick
