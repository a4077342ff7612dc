/*
 * Builds the pictures of the hero, the springs and the tubes, and turns a Side into what shows it:
 * the hero picks one of four clips by the Side's number, while a spring turns its single clip. The
 * hero also measures its own clips, which tells a Field how far its front lies ahead of its
 * middle.
 */
#include "Pieces.h"

#include <cmath>

#include "app/view/base/GameFolder.h"

namespace velko::varerarev {
namespace {

constexpr double HERO_FPS = 15;
constexpr double SPRING_FPS = 24;

/// Half a side, without its fraction.
double half(double side) {
    return std::floor(side / 2);
}

/// The middle of the body, which is a square of the short side at the leading end.
Point pivotOf(Side heading, Size size) {
    // A clip 100 wide and 160 high that heads down gets its pivot at (50, 110), 50 above its lower
    // edge.
    switch (heading) {
        case Side::down: return {half(size.width), size.height - half(size.width)};
        case Side::up: return {half(size.width), half(size.width)};
        case Side::left: return {half(size.height), half(size.height)};
        case Side::right: return {size.width - half(size.height), half(size.height)};
    }
    return {};
}

}  // namespace

void Hero::build() {
    constexpr std::array PREFIXES{"hero_up_", "hero_right_", "hero_down_", "hero_left_"};
    for (int i = 0; i < 4; ++i) {
        _clips[i] = add<Clip>(PREFIXES[i], Playback{.fps = HERO_FPS});
        _clips[i]->setPivot(pivotOf(sideOf(i), _clips[i]->localBounds().size()));
    }
    change(Side::down);
}

void Hero::change(Side heading) {
    _heading = heading;
    for (const auto& clip : _clips) {
        clip->stop();
        clip->setVisible(false);
    }
    Clip& shown = *_clips[static_cast<int>(heading)];
    shown.setVisible(true);
    shown.play();
}

Reach Hero::reach() const {
    const Rect box = localBounds();
    return {.across = static_cast<int>(half(box.width)), .upDown = static_cast<int>(half(box.height))};
}

void Spring::build() {
    _movie = add<Clip>({.anchor = CENTER}, "spring_", Playback{.fps = SPRING_FPS, .loop = false});
    listen(*_movie, CLIP_ENDED, [this] { _movie->stop(); });
}

void Spring::init(Side throws) {
    // Side::right is 1 and gives no turn; up gives -90 degrees, left 180.
    setRotation((static_cast<int>(throws) - 1) * PI / 2);
    setVisible(true);
}

void Tube::build() {
    // A touch on a see-through part of the box does not take the tube.
    add<Image>(textures("tube_").at(_type))->hitOpaquePixelsOnly();
}

}  // namespace velko::varerarev
