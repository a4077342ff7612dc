/*
 * Draws the two kinds of piece and lets one object serve level after level. build() makes the
 * parts once, and init() then sets whatever a level changes, so it has to run before a pooled
 * piece is shown again. The colour's number picks the tint, the balloon clip and its offset alike,
 * so those arrays must keep the order of Colour.
 */
#include "Pieces.h"

#include <cmath>
#include <numbers>

#include "engine/Random.h"

namespace velko::fillit {
namespace {

constexpr Point CANNON_CENTER{40, 35};
constexpr double REFLECTION_FPS = 24;
constexpr double REFLECTION_OFFSET = 40;
constexpr double TEXT_SIZE = 48;
constexpr double IDLE_FPS = 20;
constexpr double PIGLET_FPS = 20;
constexpr std::array<Point, NO_BALLOONS> OFFSETS{{{-13, -61}, {-2, -73}, {1, -60}, {-3, -72}}};
constexpr std::array<const char*, NO_BALLOONS> FLYING{"piglet_blue", "piglet_green", "piglet_red",
                                                      "piglet_yellow"};

}  // namespace

void Cannon::build() {
    _barrel = add<Node>();
    _body = _barrel->add<Image>({}, "cannon");
    _body->setPivot(CANNON_CENTER);
    _barrel->add<Clip>({.at = {0, REFLECTION_OFFSET}, .anchor = CENTER}, "reflection_",
                       Playback{.fps = REFLECTION_FPS});
    // The count hangs on the cannon and not on the barrel, so it stays upright when the barrel
    // turns.
    _count = add<Text>(
        {.at = {-TILE_SIZE / 2, -TILE_SIZE / 2}, .touchable = false}, "",
        TextStyle{.font = Font::score, .size = TEXT_SIZE, .color = WHITE, .box = {TILE_SIZE, TILE_SIZE}});
}

void Cannon::init(Colour colour, Aim aim, int balloons) {
    _colour = colour;
    _aim = aim;
    _body->setTint(COLORS[static_cast<int>(colour)]);
    // Quarter turns from a picture that points down: leftward is 1 and gives 90 degrees, rightward
    // is 3 and gives 270.
    _barrel->setRotation(std::numbers::pi / 2 * static_cast<int>(aim));
    setBalloons(balloons);
}

void Cannon::setBalloons(int balloons) {
    _balloons = balloons;
    _count->setText(balloons > 0 ? std::to_string(balloons) : "");
}

void Piglet::build() {
    _idle = add<Clip>({.anchor = BOTTOM_CENTER}, "piglet_idle",
                      Playback{.fps = IDLE_FPS + std::ceil(rng().uniform() * 4)});
}

void Piglet::init(Cell cell) {
    _cell = cell;
    // A piglet carried off earlier may still have its balloon clip; dropping it also makes
    // isFlying() false again.
    if (_flying) _flying->removeFromParent();
    _flying.reset();
    _idle->setVisible(true);
    _idle->play();
}

void Piglet::fly(Colour colour) {
    _idle->setVisible(false);
    _idle->stop();
    const int index = static_cast<int>(colour);
    _flying = add<Clip>({.at = OFFSETS[index], .anchor = CENTER}, FLYING[index], Playback{.fps = PIGLET_FPS});
}

}  // namespace velko::fillit
