/*
 * Builds a hidden node in the middle of the screen, with a plate cut to the measured size of its
 * words.
 */
#include "activity/common/Notice.h"

#include "engine/Engine.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr Color NOTICE_COLOR = 0xFFFF00;
constexpr double NOTICE_SIZE = 48;
constexpr double PADDING = 100;
constexpr double CORNER = 24;

}  // namespace

Ptr<Node> addNotice(Node& parent, std::string text) {
    const auto notice = parent.add<Node>(
        {.at = {stageCenter().x, scaledHeight() / 2.0}, .visible = false, .touchable = false});
    const auto words = make<Text>(std::move(text),
                                  TextStyle{.font = Font::label, .size = NOTICE_SIZE, .color = NOTICE_COLOR});
    // The words are measured before they join the notice, because the plate has to go in first to
    // lie behind them.
    const Size size = words->localBounds().size();
    // `PADDING` is the total for both sides: words of 300 by 60 get a plate of 400 by 160 from
    // (-200, -80), centred on the origin.
    const Rect plate{-(size.width + PADDING) / 2, -(size.height + PADDING) / 2, size.width + PADDING,
                     size.height + PADDING};
    notice->add<Shape>()->fill(Path::rect(plate, CORNER), {.color = BLACK, .alpha = 0.75});
    words->place({.anchor = CENTER});
    notice->addChild(words);
    notice->setFilter(Filter::dropShadow());
    return notice;
}

}  // namespace velko
