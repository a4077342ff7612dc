#pragma once

#include <map>

#include "Piggy.h"

namespace velko::lastpiggy {

/// A move has begun; the board already holds its outcome.
inline constexpr Event<> PIGGY_MOVED{"piggy_moved"};

/// Shows a board, and moves the piggy that the player selects to the tile that they then touch.
class PlayGround : public Node {
public:
    /// In place of what was there.
    void init(const Board& board);

    const Board& board() const { return _board; }
    /// While it is, piggies cannot be selected.
    bool isMoving() const { return _move.active(); }
    static Point centerOf(Cell cell) { return Point{cell.col + 0.5, cell.row + 0.5} * TILE_SIZE; }

private:
    void addPiece(Cell cell);
    void select(Cell cell);
    void deselect();
    void moveSelectedTo(Cell target);
    void sendAway(Cell cell);

    Board _board;
    std::map<Cell, Ptr<Piggy>> _piggies;
    std::optional<Cell> _selected;
    Task _move;
    Ptr<Node> _targets;
};

}  // namespace velko::lastpiggy
