#pragma once

#include "Letters.h"
#include "Pieces.h"

namespace velko::zudavozi {

/// Two tiles have traded places.
struct Swapped {
    /// The cell that the swiped tile left, and the one it entered.
    Cell from;
    Cell to;
};
inline constexpr Event<Swapped> UPDATE_COORDS{"update_coords"};

/// The tiles of a board of letters. A touch picks a tile and a swipe trades it with its neighbour; from
/// then until `resume` it takes no more swipes.
class Board : public Node {
public:
    static constexpr Size SIZE{COLS * BLOCK_SIZE, ROWS* BLOCK_SIZE};

    /// New tiles for every cell, none locked; it shows the letters, and asks them which swaps they allow.
    void init(const Letters& letters);
    /// Locks the tiles of the words found and takes swipes again.
    void resume(const std::vector<Found>& found);

    const LetterBlock& block(Cell cell) const { return *_blocks[cell]; }
    const LetterBlock* selected() const { return _currBlock; }
    bool takesSwipes() const { return _takesSwipes; }

private:
    void build() override;
    void select(LetterBlock& block);
    void onSwipe(Direction direction);

    const Letters* _letters = nullptr;
    Grid<Ptr<LetterBlock>> _blocks{COLS, ROWS};
    LetterBlock* _currBlock = nullptr;
    bool _takesSwipes = true;
};

}  // namespace velko::zudavozi
