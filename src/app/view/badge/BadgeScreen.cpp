/*
 * Draws the honey strip in a space where one unit is one honey point, so that update can use the
 * honey count directly as the bee's x. build lays out the rails, the markers, the pot at the far
 * end and the bee at the start.
 */
#include "app/view/badge/BadgeScreen.h"

#include "app/Constants.h"
#include "app/model/Honey.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"

namespace velko {
namespace {

constexpr double TRACK_LENGTH = Honey::HONEYPOT_FULL_SCORE;
constexpr double STAGE_INTERVAL = 100;
constexpr Color FRAME_COLOR = 0x006838;
constexpr double FRAME_THICKNESS = 3;
constexpr double FRAME_HEIGHT = 10;
constexpr double TRACK_Y = FRAME_HEIGHT / 2;
constexpr Filter HONEY_GLOW = Filter::glow(Constants::HIGHLIGHT_COLOR, 8, 1, 3);

}  // namespace

void BadgeScreen::build() {
    const auto frame = add<Shape>();
    for (const double y : {0.0, FRAME_HEIGHT}) {
        frame->stroke(Path::line({0, y}, {TRACK_LENGTH, y}),
                      {.color = FRAME_COLOR, .width = FRAME_THICKNESS});
    }
    double x = 0;
    for (const Texture& marker : textures("badge")) {
        // The step comes before the marker is placed, so the first one stands at 100, the next at
        // 200 and so on.
        x += STAGE_INTERVAL;
        add<Image>({.at = {x, TRACK_Y}, .anchor = CENTER}, marker);
    }
    _honeypot = add<Clip>({.at = {TRACK_LENGTH, TRACK_Y}, .anchor = CENTER}, "awardshoney");
    _honeypot->setFilter(HONEY_GLOW);
    _bee = add<Clip>({.at = {0, TRACK_Y}, .anchor = CENTER}, "awardsbee");
    // Must stay last: the pivot is taken from the bounds of everything added above.
    setPivot(localBounds().at(TOP_CENTER));
}

}  // namespace velko
