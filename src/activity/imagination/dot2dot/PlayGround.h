#pragma once

#include <deque>

#include "Board.h"
#include "engine/display/Clip.h"
#include "engine/input/Touch.h"

namespace velko::dot2dot {

/// A swamp tile's clip runs at its own rate, in frames a second.
double swampRate();
/// A working mole's clip.
Ptr<Clip> makeMole(bool mirrored);

/// Shows a board of swamp tiles, trees and the two moles' homes, and lets the player lay a bridge over it
/// with one finger. It sends `LEVEL_COMPLETE` when the bridge covers the board.
class PlayGround : public Node {
public:
    /// Lays a board out, drawable, in place of the one before.
    void init(const Layout& layout);
    /// Takes everything off the board but its ground.
    void clearStage();

    const Board& board() const { return _board; }
    /// In the board's own space.
    static Point centerOf(Cell cell) { return (Point{cell.col, cell.row} + Point{0.5, 0.5}) * TILE_SIZE; }

private:
    void build() override;
    void addSwamps();
    void addTrees();
    void addHomes();
    void onTouch(const Touch& touch, bool began);
    void respond(Board::Effect effect);
    void testCoverage();
    void drawBridge();

    Board _board;
    /// The coverage test and the end of the level belong to one board.
    Scope _round{this};
    Ptr<Image> _ground;
    Ptr<Node> _swampLayer;
    Ptr<Node> _treeLayer;
    Ptr<Node> _bridgeLayer;
    std::array<Ptr<Image>, 2> _homes;
    std::array<Ptr<Clip>, 2> _moles;
    // Kept for reuse while the activity lives, the oldest first.
    std::deque<Ptr<Clip>> _swampPool;
    std::deque<Ptr<Image>> _bridgePool;
};

}  // namespace velko::dot2dot
