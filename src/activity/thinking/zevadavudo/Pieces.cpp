/*
 * Builds the figures and scenery of the board from textures whose names are put together from a
 * colour, a pose or a kind. An avatar holds one clip for each pose and shows one at a time, while
 * houses and trees move by chains of tweens in which each step starts the next.
 */
#include "Pieces.h"

#include <string>

#include "engine/assets/AssetManager.h"

namespace velko::zevadavudo {
namespace {

constexpr Seconds FLICK_TIME = 0.2s;
constexpr double FLICK_SCALE = 1.2;
constexpr double SWAY_ANGLE = 0.05;

// Indexed by Orientation, so the order must follow that enum; with the colour in front, pose 4 of
// a red avatar gives "red_idle_front_right".
constexpr std::array<std::string_view, FAIL_BACK_LEFT + 1> SUFFIXES{
    "_front_right",      "_front_left",      "_back_right",      "_back_left",
    "_idle_front_right", "_idle_front_left", "_idle_back_right", "_idle_back_left",
    "_fail_front_right", "_fail_front_left", "_fail_back_right", "_fail_back_left",
};

std::string nameOf(AvatarType type) {
    switch (type) {
        case AvatarType::red: return "red";
        case AvatarType::yellow: return "yellow";
        case AvatarType::black: return "black";
    }
    return "red";
}

Texture nthTexture(std::string_view prefix, int index) {
    const std::vector<Texture> all = textures(prefix);
    // The index wraps, so with three textures index 5 takes number 2. The test for none keeps the
    // remainder from dividing by zero.
    return all.empty() ? Texture{} : all[index % all.size()];
}

}  // namespace

Color lineColor(AvatarType type) {
    switch (type) {
        case AvatarType::red: return 0xFF0000;
        case AvatarType::yellow: return 0x0071B9;
        case AvatarType::black: return 0x333333;
    }
    return 0xFF0000;
}

void Avatar::build() {
    for (int pose = 0; pose < std::ssize(SUFFIXES); ++pose) {
        const std::string prefix = nameOf(_type) + std::string(SUFFIXES[pose]);
        _clips[pose] = add<Clip>({.anchor = BOTTOM_CENTER, .visible = false}, prefix, Playback{.fps = FPS});
    }
    _orientation = FRONT_RIGHT;  // so that the first pose below takes
    setOrientation(IDLE_FRONT_RIGHT);
}

void Avatar::setOrientation(Orientation orientation) {
    // Game::show sets the pose every frame; without this return the clip would go back to frame 0
    // each time and never play on.
    if (orientation == _orientation && _clips[orientation]->visible()) return;
    _orientation = orientation;
    for (int pose = 0; pose < std::ssize(_clips); ++pose) {
        Clip& clip = *_clips[pose];
        clip.setVisible(pose == orientation);
        if (pose == orientation) {
            clip.setFrame(0);
            clip.play();
        } else {
            clip.stop();
        }
    }
}

void House::build() {
    _image = add<Image>({.anchor = BOTTOM_LEFT}, "house_" + nameOf(_type));
    // The mark is centred by the picture's bounds, so it needs no numbers of its own for a house
    // of another size.
    const Rect bounds = _image->bounds();
    _success = add<Image>({.at = bounds.center(), .anchor = CENTER, .visible = false}, "success");
}

void House::flick() {
    // Only the picture is scaled: 0.2 s up, 0.2 s back, and the mark appears at 0.4 s.
    tween(*_image, FLICK_TIME).scaleTo(FLICK_SCALE).then([this] {
        tween(*_image, FLICK_TIME).scaleTo(1).then([this] { _success->setVisible(true); });
    });
}

Tree::Tree(int kind) : Image(nthTexture("tree_", kind)) {}

// The middle leg covers twice the angle and so gets twice the time, which keeps the pace even. A
// full swing takes four periods, 3 s for a period of 0.75. The last step calls sway again, so one
// call is enough for the tree's whole life.
void Tree::sway(Seconds period) {
    // Out to one side, over to the other, and back upright, again and again.
    tween(*this, period).to(ROTATION, SWAY_ANGLE).then([this, period] {
        tween(*this, 2 * period).to(ROTATION, -SWAY_ANGLE).then([this, period] {
            tween(*this, period).to(ROTATION, 0).then([this, period] { sway(period); });
        });
    });
}

Rock::Rock(int kind) : Image(nthTexture("rock_", kind)) {}

}  // namespace velko::zevadavudo
