/*
 * Draws the bars, their labels and values, and an outline, replacing whatever was plotted before.
 * Sizes are rounded down to whole units: five bars across 400 get slots of 80, bars of 60 and gaps
 * of 10 on either side.
 */
#include "app/view/analyzer/BarChart.h"

#include <algorithm>
#include <span>

#include "app/view/analyzer/GraphColors.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double BAR_RATIO = 0.75;
constexpr int MAX_LABEL = 5;
constexpr double LABEL_HEIGHT = 32;
constexpr double FONT_SIZE = 24;
// Leaves out the palest blue; the other five repeat along the row.
constexpr auto BAR_COLORS = std::span(GRAPH_COLORS[0]).subspan<1>();

}  // namespace

void BarChart::plot(const std::vector<Bar>& bars) {
    removeChildren();
    const Rect area{0, 0, _size.width, _size.height - LABEL_HEIGHT};
    const int count = static_cast<int>(bars.size());
    // `max` avoids a division by zero when there are no bars.
    const double slot = std::floor(area.width / std::max(count, 1));
    const double width = std::floor(slot * BAR_RATIO);
    const double gap = std::floor((slot - width) / 2);
    const TextStyle style{Font::label, FONT_SIZE, BLACK, {std::floor(area.width / MAX_LABEL), LABEL_HEIGHT}};

    Shape& shape = *add<Shape>();
    for (int i = 0; i < count; ++i) {
        const double height = std::floor(bars[i].value * area.height / _maxValue);
        // y grows downwards, so a bar starts at what its height leaves over and ends on the plot's
        // lower edge.
        const Rect bar{i * slot + gap, area.height - height, width, height};
        shape.fill(Path::rect(bar), {BAR_COLORS[i % BAR_COLORS.size()]});
        // Twelve bars get text at 0, 5 and 10; the rest are only drawn.
        if (count > MAX_LABEL && i % MAX_LABEL != 0) continue;
        add<Text>({.at = bar.at(BOTTOM_CENTER), .anchor = TOP_CENTER}, bars[i].label, style);
        add<Text>({.at = {bar.center().x, gap}, .anchor = TOP_CENTER}, std::to_string(bars[i].value), style);
    }
    shape.stroke(Path::rect(area), {BAR_COLORS.front()});
}

}  // namespace velko
