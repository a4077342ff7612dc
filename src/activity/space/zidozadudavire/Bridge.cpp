/*
 * Builds a tiled roof, with a wall under it when there is more than one row, and a ladder that
 * grows at its right end and then tips over. `init` must come first, since it stores the columns
 * that place the ladder and count towards `reach`. `createLadder` comes before `grow` and
 * `lowerBridge`, which do nothing without a ladder.
 */
#include "Bridge.h"

#include "engine/assets/AssetManager.h"

namespace velko::zidozadudavire {
namespace {

constexpr double TILE = 64;
constexpr double FIRST_LENGTH = 4;
constexpr std::string_view ROOF = "roof";
constexpr std::string_view WALL = "wall";

/// The wall that goes with a roof has the roof's name with "wall" in place of "roof".
std::string wallFor(const std::string& roof) {
    return std::string(WALL) + roof.substr(ROOF.size());
}

}  // namespace

int Bridge::typeCount() {
    return static_cast<int>(assets().textureNames(ROOF).size());
}

void Bridge::init(int type, int rows, int cols) {
    _type = type;
    _cols = cols;
    const std::string roof = assets().textureNames(ROOF).at(type);
    if (_roof) _roof->dispose();
    _roof = make<Image>(roof);
    _roof->tile({TILE * cols, _roof->texture().size().height});
    // Index 0 puts the roof beneath a ladder already there; the wall later goes beneath the roof
    // in the same way.
    addChildAt(_roof, 0);
    if (_wall) _wall->dispose();
    // Cleared so that a single row, which gets no wall, keeps no pointer to the old one.
    _wall = nullptr;
    if (rows > 1) {
        _wall = make<Image>(wallFor(roof));
        _wall->tile({TILE * cols, _wall->texture().size().height});
        _wall->setY(_roof->size().height);
        addChildAt(_wall, 0);
    }
}

void Bridge::createLadder() {
    // The old ladder and hinge go first, so there is one of each at most.
    if (_ladder) _ladder->dispose();
    if (_hinge) _hinge->dispose();
    const Point foot{TILE * _cols, 0};
    _ladder = add<Image>({.at = foot, .anchor = BOTTOM_CENTER}, "log_source");
    _ladder->tile({_ladder->texture().size().width, FIRST_LENGTH});
    _hinge = add<Image>({.at = foot, .anchor = CENTER}, "hindge_source");
}

void Bridge::grow() {
    if (!_ladder) return;
    // Whole lengths only, capped at `LONGEST_LADDER`.
    const double length = std::min(LONGEST_LADDER, std::floor(ladderLength() + GROWTH));
    _ladder->tile({_ladder->size().width, length});
}

void Bridge::lowerBridge() {
    if (_ladder) tween(*_ladder, LOWER_TIME).to(ROTATION, PI / 2).ease(ease::cubicIn);
}

void Bridge::layLadder(double length) {
    createLadder();
    _ladder->tile({_ladder->size().width, length});
    lowerBridge();
}

double Bridge::ladderLength() const {
    return _ladder ? _ladder->size().height : 0;
}

double Bridge::reach() const {
    // Three columns and a ladder of 100 reach 192 + 100 = 292.
    return TILE * _cols + ladderLength();
}

}  // namespace velko::zidozadudavire
