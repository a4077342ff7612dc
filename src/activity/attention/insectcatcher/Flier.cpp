#include "Flier.h"

#include "engine/Engine.h"

namespace velko::insectcatcher {
namespace {

constexpr double ASSET_SCALE = 0.6;

/// Along one axis, on which a creature may go `margin` beyond a screen of that `extent`.
double wrapped(double place, double speed, double margin, double extent) {
    if (speed < 0 && place < -margin) return extent + margin;
    return place > extent + margin ? -margin : place;
}

}  // namespace

Flier::Flier(std::string_view frames, Playback playback) : Clip(frames, playback) {
    place({.anchor = CENTER, .scale = ASSET_SCALE, .touchable = false});
}

void Flier::flyOn() {
    const Point next = position() + _velocity;
    const Rect stage = stageRect();
    setPosition({wrapped(next.x, _velocity.x, width(), stage.width),
                 wrapped(next.y, _velocity.y, height(), stage.height)});
}

}  // namespace velko::insectcatcher
