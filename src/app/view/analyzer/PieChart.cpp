/*
 * Each call to plot discards the former drawing and paints anew in layers: pale disc, slice, inner
 * disc, text. The order matters, since the inner disc covers the point of the slice and so turns a
 * pie into a ring.
 */
#include "app/view/analyzer/PieChart.h"

#include <algorithm>

#include "app/view/analyzer/GraphColors.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double MARGIN = 8;
constexpr double HOLE_RADIUS = 128;
constexpr double TWELVE_O_CLOCK = -PI / 2;
constexpr Color PALE = GRAPH_COLORS[1][0];
constexpr Color SLICE = GRAPH_COLORS[1][2];
constexpr Stroke OUTLINE{GRAPH_COLORS[1][4], 4};
constexpr TextStyle CAPTION{Font::label, 24, BLACK, {2 * HOLE_RADIUS, 2 * HOLE_RADIUS}};

}  // namespace

void PieChart::plot(double rate) {
    removeChildren();
    const Point center = content()->center();
    // In an area of 500 by 500 the centre is (250, 250) and the radius 242.
    const double radius = std::floor(std::min(center.x, center.y) - MARGIN);
    Shape& donut = *add<Shape>();
    donut.fill(Path::circle(center, radius), {PALE});
    if (rate > 0) {
        Path slice;
        // A rate of 0.25 sweeps a quarter turn from the top. The cap keeps the sweep within one
        // full turn.
        slice.moveTo(center)
            .arc(center, radius, TWELVE_O_CLOCK, TWELVE_O_CLOCK + 2 * PI * std::min(rate, 1.0))
            .close();
        donut.fill(slice, {SLICE}).stroke(slice, OUTLINE);
    }
    const Path hole = Path::circle(center, HOLE_RADIUS);
    donut.fill(hole, {PALE}).stroke(hole, OUTLINE);
    add<Text>({.at = center, .anchor = CENTER},
              _caption + "\n" + std::to_string(std::lround(rate * 100)) + " %", CAPTION);
}

}  // namespace velko
