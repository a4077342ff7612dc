#pragma once

#include <optional>

#include "Track.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::zadiz {

inline constexpr int TILE_SIZE = 80;

/// The current piece: its cells drawn about its pivot cell, whose middle is its position.
class Block : public Node {
public:
    Block(int kind, int orientation);

    int kind() const { return _kind; }
    int orientation() const { return _orientation; }
    const Layout& layout() const { return layoutOf(_kind, _orientation); }
    /// A quarter clockwise for +1, anticlockwise for -1, about the pivot cell.
    void rotate(int direction);

    Cell cell() const { return _cell; }
    void moveTo(Cell cell);

private:
    void redraw();

    int _kind;
    int _orientation;
    Cell _cell{};
};

/// What a placement brought, told a moment after it.
struct LoopResult {
    bool closed = false;
    int numTiles = 0;
};
inline constexpr Event<LoopResult> LOOP_SUCCESS{"loop_success"};

/// The board of 11 by 7 cells: a tap moves the current piece there, and placing it may close a loop, which
/// lights up and clears.
class PlayGround : public Node {
public:
    static constexpr Size SIZE{COLS * TILE_SIZE, ROWS* TILE_SIZE};

    using Node::add;

    void prepare();
    /// Makes the piece the current one, on the middle cell.
    void add(Ptr<Block> block);
    void turnLeft();
    /// Settles the current piece where it stands, unless a cell of it lies off the board or on track.
    bool place();

    const Board& board() const { return _board; }
    const Block* currentBlock() const { return _currBlock.get(); }

private:
    void build() override;
    void moveCurrent(Point at);
    void clearLoop(const std::vector<Cell>& loop);

    /// The picture of a settled cell, and its code.
    struct Settled {
        Ptr<Image> image;
        Code code;
    };

    Board _board;
    Ptr<Node> _settled;
    Grid<Settled> _pictures{COLS, ROWS};
    Ptr<Block> _currBlock;
    Scope _placement{this};
};

}  // namespace velko::zadiz
