#pragma once

#include <array>

#include "Item.h"
#include "activity/common/CascadeBoard.h"

namespace velko::dozurerizi {

inline constexpr int COLS = 8;
inline constexpr int ROWS = 5;
inline constexpr double TILE_SIZE = 96;
/// The colour is all that tells the kinds apart.
inline constexpr std::array<Color, 6> ITEM_COLORS{0x6F2784, 0xED255C, 0x14BEF0, 0x529535, 0xDD8BBA, 0xFFFF00};
inline constexpr int KINDS = static_cast<int>(ITEM_COLORS.size());

/// A frog was tapped, and has begun to dig itself away.
inline constexpr Event<Cell> SELECT_ITEM{"select_item"};
/// A move's cascade has ended; the payload is the kind of the queue's next frog.
inline constexpr Event<int> ADD_ITEM{"add_item"};

/// Kinds enough to fill `cells` three times over, each as often, shuffled; dealt round and round.
Ring<int> kindPool(int cells);
/// Whether a frog of `type` in place of the cell's would stand in a line.
bool searchStreakPossible(const LineGrid& grid, int type, Cell cell);
/// A kind that a frog entering the bottom of the queue may well line up: that of a bottom-row frog whose
/// like stands one or two cells beside it, else of a frog in the row above with its like above or below it,
/// else the kind in that row's last cell. Where that kind lines up nowhere in the bottom row, the kind that
/// would line up in its first cell from the left that takes one, else in the row above's.
int getItemForStreak(const LineGrid& grid);

/// The lily pads of frogs, 8 by 5, whose lines clear and fill again from above. Its origin is the top-left
/// corner of the grid. It takes a tap on a frog, and a jumper's landing with `checkStreak`.
class Board : public Node {
public:
    /// Deals a board without lines and returns the kind for the queue's bottom frog.
    int init();
    void clear() { _cascade->clear(); }
    const LineGrid& grid() const { return _cascade->grid(); }
    Item* getItem(Cell cell) const { return static_cast<Item*>(_cascade->tileAt(cell)); }
    /// Where the feet of a cell's frog rest.
    Point restOf(Cell cell) const;
    /// Lets a frog of `type` land on the cell. If it makes a line, it stays, cheering, and the cascade
    /// begins; otherwise the board is as it was.
    bool checkStreak(Cell cell, int type);
    /// Every frog cheers.
    void hurray();
    bool isPlaying() const { return _cascade->isPlaying(); }
    void setPlaying(bool playing) { _cascade->setPlaying(playing); }
    bool isBusy() const { return _cascade->isBusy(); }
    void setOpen(bool open) { _cascade->setOpen(open); }
    bool isOpen() const { return _cascade->takesTouches(); }

private:
    void build() override;
    void onTap(Cell cell);

    Ptr<CascadeBoard> _cascade;
};

}  // namespace velko::dozurerizi
