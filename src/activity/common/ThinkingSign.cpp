/*
 * Builds a hidden sign from a word and a clip, working out by hand the box around both, from which
 * the plate and the pivot are taken.
 */
#include "activity/common/ThinkingSign.h"

#include <algorithm>
#include <cmath>

#include "app/Locale.h"
#include "engine/Engine.h"
#include "engine/display/Clip.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double FONT_SIZE = 64;
constexpr double MARGIN = 20;
constexpr double PLATE_ALPHA = 0.3;
constexpr double CORNER = 16;
constexpr double CLIP_FPS = 12;
constexpr double SHADOW_DISTANCE = 10;

}  // namespace

Ptr<Node> addThinkingSign(Node& parent, std::string word) {
    const auto sign = parent.add<Node>({.visible = false, .touchable = false});
    const auto plate = sign->add<Shape>();
    const auto text =
        sign->add<Text>(std::move(word), TextStyle{.font = Font::label, .size = FONT_SIZE, .color = WHITE});
    const auto clip = sign->add<Clip>({}, "thinking_", Playback{.fps = CLIP_FPS});
    // With the bottoms level, y is negative when the clip is the taller of the two.
    clip->setPosition({text->width(), text->height() - clip->height()});
    // Covers whichever is taller. Text 70 high with a clip of 100 puts the clip at y -30, so the
    // box runs from -30 with height 100; with a clip of 50, y is 20 and the box stays at 0 with
    // height 70.
    const Rect content{0, std::min(0.0, clip->y()), text->width() + clip->width(),
                       std::max(text->height(), text->height() - clip->y())};
    plate->fill(Path::rect(content.inflated(MARGIN), CORNER), {.color = BLACK, .alpha = PLATE_ALPHA});
    sign->setPivot(content.center());
    sign->setPosition({stageCenter().x, std::floor(scaledHeight() / 2.0)});
    // Turns a distance of 10 and an angle of 3 radians into an offset of about (-9.9, 1.4), left
    // and slightly down.
    sign->setFilter(Filter::dropShadow({SHADOW_DISTANCE * std::cos(3.0), SHADOW_DISTANCE * std::sin(3.0)}));
    return sign;
}

}  // namespace velko
