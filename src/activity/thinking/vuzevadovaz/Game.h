#pragma once

#include <map>

#include "Beam.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::vuzevadovaz {

/// The beam as it shows: its frame, the balls in its cells and the ball waiting above it. The end of a touch
/// on it names the column under it, in the beam's own tilted frame.
class Balance : public Node {
public:
    static constexpr double TILE_SIZE = 80;
    static constexpr double FRAME_THICKNESS = 16;
    static constexpr double WIDTH = COLS * (TILE_SIZE + FRAME_THICKNESS) + FRAME_THICKNESS;

    explicit Balance(std::function<void(int col)> onSelect) : _onSelect(std::move(onSelect)) {}

    static Point centreOf(Cell cell);
    /// Where the waiting ball is shown, and the picture of a ball of that type there.
    void addBall(int type);
    /// Lets the waiting ball fall into the cell; `then` once it lies there.
    void drop(Cell cell, Action then);
    void moveBall(Cell from, Cell to, Seconds time);
    void removeBall(Cell cell);
    void removeWaiting();
    void clearBalls();
    bool hasWaitingBall() const { return static_cast<bool>(_waiting); }

private:
    void build() override;

    std::function<void(int)> _onSelect;
    Ptr<Node> _balls;
    Ptr<Image> _waiting;
    std::map<Cell, Ptr<Image>> _placed;
};

/// A beam on a fulcrum with eight columns of five cells: each ball dropped lands on those below it, lines of
/// three or more of one weight vanish for points, and the beam tilts by the balls' weights until it touches
/// the ground.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// A new run of balls; the first level also empties and levels the beam.
    void prepare(int level) override;
    void stop() override;

    const Beam& beam() const { return _beam; }
    const Balance& balance() const { return *_balance; }
    const Image& fulcrum() const { return *_fulcrum; }
    double failRotation() const { return _failRotation; }
    /// The type of the ball waiting to be dropped.
    int waitingType() const { return _waitingType; }
    /// The order in which the balls come, over and over.
    const std::vector<int>& queue() const { return _candidates; }

private:
    void build() override;
    void init(int level) override;
    void addBallToBalance();
    void onSelectColumn(int col);
    void onDropComplete();
    void lose();

    Beam _beam;
    std::vector<int> _candidates;
    std::size_t _next = 0;
    int _waitingType = 0;
    double _failRotation = 0;
    Ptr<Image> _fulcrum;
    Ptr<Balance> _balance;
    /// What a level still has to do: settling, the next pass, the first touch.
    Scope _steps{this};
};

}  // namespace velko::vuzevadovaz
