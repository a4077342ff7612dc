/*
 * Draws scores as joined dots on a grid with room for ten and, from five scores on, lays an arrow
 * over them for their trend. The constructor sets out paper, caption and grid and fixes `_area`
 * and `_scale`. `plot` then places dots, line and arrow ends through `pointAt`, so all share one
 * mapping from slot and value to a point.
 */
#include "app/view/leaderboard/ActivityRegression.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double FONT_SIZE = 24;
constexpr int SLOT_GAP = 10;
constexpr int GRID_LINES = 10;
constexpr int TOP_VALUE = 100;
constexpr int FEWEST_FOR_TREND = 5;
constexpr Stroke LINE{.color = 0x00572C, .width = 3};
constexpr Color DOT_COLOR = 0xB5C327;
constexpr Color FRAME_COLOR = 0xB1B4B5;
constexpr Color RISING_COLOR = 0xE72C2A;
constexpr Color FALLING_COLOR = 0xC0C999;
constexpr TextStyle HINT_STYLE{.font = Font::label, .size = 26, .color = 0x5B4A8B};
constexpr double HINT_MARGIN = 48;

struct Line {
    double intercept;
    double slope;
};

/// By least squares, with the first value at x = 1.
Line fitLine(const std::vector<int>& values) {
    double n = 0, sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (const int value : values) {
        ++n;
        sumX += n;
        sumY += value;
        sumXY += n * value;
        sumXX += n * n;
    }
    // Numerator and denominator both have the opposite sign of the textbook form, which cancels
    // out. For 10, 20, 30 the slope is (6 * 60 - 3 * 140) / (36 - 3 * 14) = 10 and the intercept
    // 0. With a single value the denominator would be 0, so at least two are needed.
    const double slope = (sumX * sumY - n * sumXY) / (sumX * sumX - n * sumXX);
    return {(sumY - slope * sumX) / n, slope};
}

}  // namespace

ActivityRegression::ActivityRegression(const AssetManager& pictures, Size size, const std::string& caption,
                                       const std::string& hint)
    : _pictures(pictures), _hint(hint) {
    setTouchable(false);
    add<Shape>()->fill(Path::rect({{}, size}, 16), {.alpha = 0.5, .texture = _pictures.texture(PAPER)});
    const auto heading = add<Text>(caption, TextStyle{.size = FONT_SIZE});
    const double unit = std::floor(heading->height());
    heading->setPosition({unit, unit / 2});

    // `slotWidth` reads `_area`, so this comes before the headroom. A caption 30 high in a size of
    // 600 by 400 gives an area at (30, 60) of 540 by 310, dots of radius 10 and a headroom of 13:
    // the value 100 lies at y = 73 and 0 at y = 370.
    _area = {unit, 2 * unit, size.width - 2 * unit, size.height - 3 * unit};
    // A dot of the best value stands wholly inside the area, clear of the caption.
    const double headroom = slotWidth() / 4 + LINE.width;
    _scale = {_area.x, _area.y + headroom, _area.width, _area.height - headroom};
    Shape& grid = add<Shape>()->fill(Path::rect(_area), {.alpha = 0.75});
    // One line for each step of the BPI, under the dots.
    for (int line = 0; line < GRID_LINES; ++line) {
        const double y = _scale.y + line * std::floor(_scale.height / GRID_LINES);
        grid.stroke(Path::line({_area.x + 1, y}, {_area.right() - 1, y}), {.color = WHITE});
    }
    grid.stroke(Path::rect(_area), {.color = FRAME_COLOR});
}

// Ten slots have eleven gaps before, between and after them. A width of 540 gives (540 - 110) / 10
// = 43, rounded down.
int ActivityRegression::slotWidth() const {
    return static_cast<int>(_area.width - (MAX_RECENT_SCORE + 1) * SLOT_GAP) / MAX_RECENT_SCORE;
}

Point ActivityRegression::pointAt(int slot, int value) const {
    return _scale.origin() + Point{SLOT_GAP + (slotWidth() + SLOT_GAP) * slot + slotWidth() / 2,
                                   std::trunc((TOP_VALUE - value) * _scale.height / TOP_VALUE)};
}

void ActivityRegression::plot(const std::vector<int>& scores) {
    if (scores.empty()) {
        TextStyle style = HINT_STYLE;
        style.box = {_area.width - 2 * HINT_MARGIN, 0};
        add<Text>({.at = _area.center(), .anchor = CENTER}, _hint, style);
        return;
    }
    std::vector<Point> points;
    // The slot is the number of points placed so far, so fewer than ten scores fill the chart from
    // the left.
    for (const int score : scores) points.push_back(pointAt(static_cast<int>(points.size()), score));

    Shape& chart = *add<Shape>();
    if (points.size() > 1) chart.stroke(Path::polyline(points), LINE);
    for (const Point point : points) {
        const Path dot = Path::circle(point, slotWidth() / 4);
        chart.fill(dot, {.color = DOT_COLOR}).stroke(dot, LINE);
    }
    if (scores.size() >= FEWEST_FOR_TREND) plotRegressionLine(scores);
}

void ActivityRegression::plotRegressionLine(const std::vector<int>& scores) {
    const Line line = fitLine(scores);
    // An end that lies off the chart moves along the line to the chart's edge.
    const auto endAt = [&](int slot) {
        // With intercept 90 and slope 5, slot 9 gives 135, which is shown as 100, and the end
        // moves to slot (100 - 90) / 5 = 2.
        const int value = static_cast<int>(line.intercept + line.slope * slot);
        const int shown = std::clamp(value, 0, TOP_VALUE);
        return pointAt(shown == value ? slot : static_cast<int>((shown - line.intercept) / line.slope),
                       shown);
    };
    // Only the direction between the ends is used; the arrow itself stands at the area's centre. A
    // level trend gets the rising colour.
    const Point way = endAt(MAX_RECENT_SCORE - 1) - endAt(0);
    add<Image>({.at = _area.center(),
                .anchor = CENTER,
                .rotation = way.angle(),
                .alpha = 0.75,
                .tint = line.slope >= 0 ? RISING_COLOR : FALLING_COLOR},
               _pictures.texture(ARROW));
}

}  // namespace velko
