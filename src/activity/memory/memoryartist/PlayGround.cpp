/*
 * Places each bridge by its distance from the one the goat stands on, so a tower position follows
 * from the jump count alone. A jump raises that count, scrolls the bridges and then animates the
 * goat; its completion drops the bridges below the screen and adds new ones on top. The bridge
 * queue stays ordered lowest first, which both the pruning and the filling rely on.
 */
#include "PlayGround.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko::memoryartist {
namespace {

constexpr Seconds JUMP_TIME = 0.1s;
constexpr double START_OFFSET = 8;

}  // namespace

void Bridge::build() {
    const auto floor = add<Image>({.anchor = TOP_CENTER}, "bridge_1");
    const auto board = add<Image>({.at = {0, 15}, .anchor = TOP_CENTER}, "item_board");
    _label =
        add<Text>(std::to_string(_level),
                  TextStyle{.font = Font::score, .size = 48, .color = WHITE, .box = board->bounds().size()});
    _label->setPosition(board->bounds().origin());
    setTouchable(false);
}

void Bridge::setLevel(int level) {
    _level = level;
    _label->setText(std::to_string(level));
}

void PlayGround::build() {
    setTouchable(false);
    _tower = add<Node>();
    _bridges.push_back(_tower->add<Bridge>(0));
    // Must be measured before the first bridgeY() call, which subtracts it.
    _floorHeight = _bridges.front()->height();
    _bridges.front()->setPosition({sideX(0), bridgeY(0, 0)});
    _jumper = add<Clip>({.at = {sideX(0), bridgeY(0, 0) + START_OFFSET}}, "goat_", Playback{.fps = 24});
    _jumper->setAnchor(BOTTOM_CENTER);
    addBridge();
}

double PlayGround::bridgeY(int bridge, int under) const {
    // With a scaled height of 720 and a floor 40 high, bridge 3 seen from bridge 1 stands at 720 -
    // 40 - 2 * 192 = 296.
    return scaledHeight() - _floorHeight - (bridge - under) * BRIDGE_HEIGHT;
}

void PlayGround::addBridge() {
    do {
        ++_noBridge;
        const auto bridge = make<Bridge>(_noBridge);
        bridge->setPosition({sideX(_noBridge), bridgeY(_noBridge, _jump)});
        _tower->addChildAt(bridge, 0);
        _bridges.push_back(bridge);
    } while (_bridges.back()->y() >= 0);
}

void PlayGround::jump() {
    const int jump = ++_jump;
    for (const Ptr<Bridge>& bridge : _bridges) {
        tween(*bridge, JUMP_TIME).to(Y, bridgeY(bridge->level(), jump)).ease(ease::linear);
    }
    // Each hop aims at its own bridge, so hops that overlap cannot drift.
    Clip& goat = *_jumper;
    goat.killTweens();
    goat.setScale(jump % 2 == 1 ? 1 : -1, 1);
    const double feet = scaledHeight() - _floorHeight + START_OFFSET;
    Timeline& hop = timeline();
    hop.wait(JUMP_TIME);
    hop.add(goat, JUMP_TIME).to(X, CENTER_X).to(Y, feet - BRIDGE_HEIGHT / 2).ease(ease::quadIn);
    hop.add(goat, JUMP_TIME).to(X, sideX(jump)).to(Y, feet).ease(ease::quadOut);
    hop.call([this] { onJumpComplete(); });
}

void PlayGround::onJumpComplete() {
    // The front bridge is the lowest, so the loop can stop at the first one that is not below the
    // screen.
    while (!_bridges.empty() && _bridges.front()->y() > scaledHeight()) {
        _bridges.front()->removeFromParent();
        _bridges.pop_front();
    }
    _jumper->setPosition({sideX(_jump), scaledHeight() - _floorHeight + START_OFFSET});
    addBridge();
}

}  // namespace velko::memoryartist
