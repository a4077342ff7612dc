/*
 * Builds a hidden sign whose plate is added first, to lie behind, but filled last, once the words
 * and the optional clip beside them can be measured together.
 */
#include "activity/common/Sign.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/display/Clip.h"
#include "engine/display/Effects.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double MARGIN = 20;
constexpr double PLATE_ALPHA = 0.3;
constexpr double CORNER = 12;
constexpr double CLIP_FPS = 12;
constexpr Point SHADOW{-10, 1.4};

}  // namespace

Ptr<Node> addSign(Node& parent, const std::string& text, const SignStyle& style) {
    const auto sign = parent.add<Node>({.visible = false, .touchable = false});
    const auto plate = sign->add<Shape>();
    const auto content = sign->add<Node>();
    const auto words =
        content->add<Text>(text, TextStyle{.font = style.font, .size = style.size, .color = WHITE});
    if (!style.clip.empty()) {
        const auto clip = content->add<Clip>(style.clip, Playback{.fps = CLIP_FPS});
        // Their bottoms in line.
        clip->setPosition({words->width(), words->height() - clip->height()});
    }
    const Rect outer = content->bounds().inflated(MARGIN);
    plate->fill(Path::rect(outer, CORNER), {.color = BLACK, .alpha = PLATE_ALPHA});
    // The content starts at the words' corner, not at its middle, so the pivot moves to the
    // plate's centre before the sign is placed.
    sign->setPivot(outer.center());
    sign->setPosition({stageCenter().x, std::floor(scaledHeight() / 2.0)});
    sign->setFilter(Filter::dropShadow(SHADOW));
    return sign;
}

}  // namespace velko
