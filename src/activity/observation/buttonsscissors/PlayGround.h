#pragma once

#include <functional>
#include <optional>

#include "Board.h"
#include "ColorButton.h"

namespace velko::buttonsscissors {

/// The jeans with their buttons, which take the strokes and cut. Its origin is the top left of the grid.
class PlayGround : public Node {
public:
    /// The side of a cell.
    static constexpr double TILE_SIZE = 128;

    /// Hears when a cut leaves no button.
    explicit PlayGround(std::function<void()> onCleared) : _onCleared(std::move(onCleared)) {}

    /// Lays a layout out, reusing the buttons of the last.
    void init(const Layout& layout);

    const Board& board() const { return *_board; }
    const ColorButton& button(Cell cell) const { return *_buttons.at(cell.row * _board->cols() + cell.col); }
    /// The middle of a cell, in stage space.
    Point cellOnStage(Cell cell) const;

private:
    void build() override;
    ColorButton& buttonAt(Cell cell) { return *_buttons.at(cell.row * _board->cols() + cell.col); }
    static Cell cellAt(Point local);
    void onGroundTouch(Point local, bool ended);
    void cancelStroke();
    void showSelection();
    void releaseButtons(const std::vector<Cell>& cells);

    std::function<void()> _onCleared;
    std::optional<Board> _board;
    Ptr<Image> _jeans;
    Ptr<Node> _buttonLayer;
    std::vector<Ptr<ColorButton>> _buttons;
};

}  // namespace velko::buttonsscissors
