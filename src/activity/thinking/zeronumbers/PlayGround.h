#pragma once

#include "Board.h"
#include "engine/display/Clip.h"
#include "engine/display/Text.h"

namespace velko::zeronumbers {

/// A number on a puff of dust tinted by the number.
class NumberBlock : public Node {
public:
    static constexpr double TILE_SIZE = 128;

    int value() const { return _value; }
    void setValue(int value);
    Cell cell() const { return _cell; }
    void setCell(Cell cell) { _cell = cell; }

private:
    void build() override;

    int _value = 0;
    Cell _cell;
    Ptr<Clip> _block;
    Ptr<Text> _text;
};

/// The board: a block is swept onto its neighbour, and the two vanish if they are equal or become their sum.
/// It is open for sweeps while it takes touches, and closes while a block moves; it reports the level when
/// its last blocks vanish.
class PlayGround : public Node {
public:
    static constexpr Seconds MOVE_TIME = 0.2s;

    /// Lays the level's blocks out afresh, and opens the board.
    void init(const Level& level);

    const std::vector<Ptr<NumberBlock>>& blocks() const { return _blocks; }
    /// The block on a cell, if any.
    Ptr<NumberBlock> blockAt(Cell cell) const;
    /// The cell under a point of the stage, whether or not it lies on the board.
    Cell cellAt(Point onStage) const;

private:
    void build() override;
    void onSweep(Direction direction);
    void uniteBlocks(NumberBlock& block, const Ptr<NumberBlock>& target);
    void eraseBlocks(const Ptr<NumberBlock>& block, const Ptr<NumberBlock>& target);
    void afterMove();
    void remove(const Ptr<NumberBlock>& block);

    std::optional<Sweeps> _rules;
    Ptr<Quad> _frame;
    /// The floor tiles, one a cell, so that empty cells show.
    Ptr<Node> _cells;
    Ptr<Node> _container;
    std::vector<Ptr<NumberBlock>> _blocks;
    /// The block on which the touch under way began.
    Ptr<NumberBlock> _currBlock;
    Scope _moves{this};
};

}  // namespace velko::zeronumbers
