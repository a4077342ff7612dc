#pragma once

#include <functional>

#include "Level.h"
#include "Tube.h"

namespace velko::rirezevuro {

/// The board's view: a floor of tiles, the connectors and the pipes laid between them, in the board's own
/// frame of `TILE_SIZE` cells from the top left. A touch goes down on a connector, drags through neighbouring
/// cells and lifts; the touch that leaves every pair joined and no cell empty clears the board.
class PlayGround : public Node {
public:
    /// Sets a board up, closed and empty, at scale 1; whether it takes touches is left to its owner.
    void lay(const TrailBoard& board);
    const TrailBoard& board() const { return _board; }
    /// The cell under a point of the board's frame, which may lie outside the grid.
    static Cell cellAt(Point at);
    /// The middle of a cell on the stage.
    Point stageCenter(Cell cell) const;
    /// The side of the board in its own frame.
    double side() const { return _board.cols() * TILE_SIZE; }
    /// Whether the connector of an end is open.
    bool isOpen(int end) const { return _tubes.at(end)->isOpen(); }

    /// Heard when a pair is joined, with its colour.
    std::function<void(int type)> onConnect;
    /// Heard when the board is cleared.
    std::function<void()> onClear;

private:
    void build() override;
    void onTouch(Point at, bool began);
    void onTouchEnded();
    /// Brings the pipes and connectors in line with the board.
    void show();
    void addPiece(Cell cell, Cell before, std::optional<Cell> after, int type);

    TrailBoard _board;
    Ptr<Image> _floor;
    Ptr<Node> _pieces;
    Ptr<Node> _tubeLayer;
    std::vector<Ptr<Tube>> _tubes;
};

}  // namespace velko::rirezevuro
