/*
 * Builds and animates the robot and the crystals of the board. Both make their images once in
 * build() and then reuse them: the robot switches between four clips, and reset() restores a
 * crystal that mine() has faded out. Crystal pictures come from a counter shared by the activity,
 * so a new deal carries on the cycle.
 */
#include "Pieces.h"

#include <numbers>

#include "app/view/base/GameFolder.h"
#include "engine/display/Effects.h"

namespace velko::cookietrail {
namespace {

constexpr double CLIP_FPS = 24;
constexpr double MINE_RISE = 256;

struct CrystalDeal {
    int next = 0;
};

}  // namespace

std::vector<Texture> crystalPictures() {
    return textures("crystal_");
}

Texture nextCrystalPicture() {
    const std::vector<Texture> pictures = crystalPictures();
    int& next = sharedByActivity<CrystalDeal>().next;
    const Texture& picture = pictures.at(next % pictures.size());
    next = (next + 1) % static_cast<int>(pictures.size());
    return picture;
}

void Robot::build() {
    for (const Direction direction : DIRECTIONS) {
        // In the order of Direction's values, which index both this array and _clips.
        static constexpr std::array NAMES{"robot_right_", "robot_down_", "robot_left_", "robot_up_"};
        _clips[static_cast<int>(direction)] =
            add<Clip>({.anchor = BOTTOM_CENTER, .visible = direction == _facing},
                      NAMES[static_cast<int>(direction)], Playback{.fps = CLIP_FPS});
    }
}

void Robot::face(Direction direction) {
    _facing = direction;
    for (const Direction each : DIRECTIONS) _clips[static_cast<int>(each)]->setVisible(each == direction);
}

void Crystal::build() {
    _icon = add<Image>({.anchor = CENTER}, crystalPictures().front());
    _mark = add<Image>({.visible = false}, "no_01");
    _mark->setFilter(Filter::dropShadow());
}

void Crystal::reset(Cell cell) {
    // First, so that nothing left over from an earlier board acts on the reused crystal.
    cancelPending();
    _cell = cell;
    setPosition(centerOf(cell));
    _icon->setTexture(nextCrystalPicture());
    // Undoes the full turn and the fade of mine().
    _icon->place({.anchor = CENTER, .rotation = 0, .alpha = 1});
    _mark->place({.alpha = 1});
    setOrder(std::nullopt);
}

void Crystal::setOrder(std::optional<int> order) {
    _order = order;
    _mark->setVisible(order.has_value());
    if (!order) return;
    // Order 0 takes the first number picture; at() throws beyond the last.
    _mark->setTexture(textures("no_").at(*order));
    const Rect picture = _icon->boundsIn(*this);
    _mark->setPosition(picture.origin());
}

void Crystal::mine() {
    // Only the crystal turns; the number rises by the same distance and stays upright.
    tween(*_icon, MOVE_TIME).by(Y, -MINE_RISE).to(ALPHA, 0).by(ROTATION, 2 * std::numbers::pi);
    tween(*_mark, MOVE_TIME).by(Y, -MINE_RISE).to(ALPHA, 0);
}

}  // namespace velko::cookietrail
