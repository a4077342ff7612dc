#pragma once

#include "Figure.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::oneliner {

/// The last line is drawn: nothing may be chosen any more until the figure has gone.
inline constexpr Event<> STROKE_DONE{"stroke_done"};
/// Half a second after the last line.
inline constexpr Event<> LEVEL_CLEAR{"level_clear"};

/// A figure of points with flames over them, joined by lines. In draw mode it stands on a frame and the
/// player traces it in one stroke; in item mode it is a ghost's face.
class Board : public Node {
public:
    enum class Mode { draw, item };

    static constexpr int TILE_SIZE = 64;
    static constexpr double LINE_THICKNESS = 10;
    static constexpr Color LINE_COLOR = 0x00FFFF;
    static constexpr Color DRAW_COLOR = 0x0071BC;

    explicit Board(Mode mode) : _mode(mode) {}

    /// Lays a figure out with every line undrawn and no current point.
    void init(const Figure& figure, int level);

    Mode mode() const { return _mode; }
    /// The figure's index in the data file.
    int level() const { return _level; }
    /// How high a flame is.
    double offsetY() const;
    const Stroke& stroke() const { return _stroke; }
    /// In the board's own space.
    static Point centerOf(Cell location) { return Point{location.col + 0.5, location.row + 0.5} * TILE_SIZE; }

private:
    void build() override;
    void follow(const Touch& touch);
    std::optional<int> pointAt(Point at) const;
    void drawLine(Point from, Point to, Color color, Shape& layer) const;

    Mode _mode;
    int _level = 0;
    Figure _figure;
    Stroke _stroke;
    Ptr<Quad> _frame;
    Ptr<Shape> _lines;
    Ptr<Shape> _drawn;
    Ptr<Shape> _finger;
    Ptr<Node> _points;
    Ptr<Node> _flames;
};

}  // namespace velko::oneliner
