/*
 * Draws styled text from a layout that is worked out on first need and kept. New text or a
 * differing style drops the layout, while `setColor` keeps it, because colour moves no letters.
 */
#include "engine/display/Text.h"

#include <utility>

#include "engine/render/Painter.h"

namespace velko {
namespace {

// In ems.
constexpr double RIM_WIDTH = 0.08;
constexpr double SCORE_THICKENING = 0.02;

/// How much darker than its figures the rim of the score face is.
constexpr double SCORE_RIM_DARKNESS = 0.75;

}  // namespace

Text::Text(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) {}

void Text::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    layOutAgain();
}

void Text::setStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    layOutAgain();
}

void Text::setColor(Color color) {
    if (std::exchange(_style.color, color) != color) invalidate();
}

Rect Text::textBounds() const {
    return layout().bounds;
}

std::optional<Rect> Text::content() const {
    const Rect box{{}, _style.box};
    // With a side left open, the layout's box is used, which closes that side around the lines.
    return box.empty() ? Rect{{}, layout().box} : box;
}

void Text::draw(Painter& painter) const {
    // The rim reaches beyond the letters, so testing their bounds alone would drop text whose rim
    // still shows.
    if (!painter.shows(layout().bounds.inflated(RIM_WIDTH * layout().size))) return;
    const bool score = _style.font == Font::score;
    const double thickening = score ? SCORE_THICKENING : 0;
    if (score || _style.outline) {
        const Color rim = _style.outline.value_or(mix(_style.color, BLACK, SCORE_RIM_DARKNESS));
        // The rim goes first and thicker, so the letters cover its inside. For the score face it
        // is 0.02 + 0.08 = 0.1 em.
        painter.text(layout(), rim, thickening + RIM_WIDTH);
    }
    painter.text(layout(), _style.color, thickening);
}

const TextLayout& Text::layout() const {
    if (!_layout) _layout.emplace(_text, _style);
    return *_layout;
}

void Text::layOutAgain() {
    // Must precede `contentResized`, so that bounds asked for from then on come from a new layout.
    _layout.reset();
    contentResized();
}

}  // namespace velko
