#pragma once

#include <functional>

#include "WordGrid.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko::wordsearch {

/// The letter grid on marble, over which one straight stroke at a time is drawn. Its position is the middle
/// of its left edge.
class Board : public Node {
public:
    static constexpr double TILE_SIZE = 56;

    /// Hears each stroke that spells something, with its first and last cell.
    explicit Board(std::function<void(Cell from, Cell to)> onStroke) : _onStroke(std::move(onStroke)) {}

    void init(const WordGrid& grid);
    /// Shows the verdict of the stroke just judged, and leaves a found word painted white.
    void update(Cell from, Cell to, bool isCorrect);

private:
    void build() override;
    Cell cellAt(Point local) const;
    void paint(Shape& layer, Cell from, Cell to, Color color);
    void onMove(Cell at);
    void onEnd(Cell at);

    std::function<void(Cell, Cell)> _onStroke;
    Ptr<Shape> _founded;
    Ptr<Shape> _highlight;
    Ptr<Node> _letters;
    Ptr<Node> _marks;
    Cell _start;
    Cell _lastCell;
};

}  // namespace velko::wordsearch
