#pragma once

#include <deque>

#include "engine/display/Clip.h"
#include "engine/display/Text.h"

namespace velko::memoryartist {

/// A numbered bridge of the goat's tower; its position is the top middle of its floor.
class Bridge : public Node {
public:
    explicit Bridge(int level) : _level(level) {}

    int level() const { return _level; }
    void setLevel(int level);
    const Text& label() const { return *_label; }

private:
    void build() override;

    int _level;
    Ptr<Text> _label;
};

/// The left half of the screen: a tower of bridges, left and right in turn, up which the goat hops one
/// bridge for each right note. The goat stays at the bottom of the screen while the tower scrolls down.
class PlayGround : public Node {
public:
    static constexpr double BRIDGE_HEIGHT = 192;
    static constexpr double CENTER_X = 320;
    static constexpr double DISTANCE = 160;

    void jump();

    int jumps() const { return _jump; }
    const Clip& goat() const { return *_jumper; }
    /// The bridges, lowest first.
    const std::deque<Ptr<Bridge>>& bridges() const { return _bridges; }

private:
    void build() override;
    void addBridge();
    /// Where a bridge's top stands while the goat stands on the given bridge.
    double bridgeY(int bridge, int under) const;
    double sideX(int jump) const { return jump % 2 == 1 ? CENTER_X + DISTANCE : CENTER_X - DISTANCE; }
    void onJumpComplete();

    std::deque<Ptr<Bridge>> _bridges;
    Ptr<Node> _tower;
    Ptr<Clip> _jumper;
    double _floorHeight = 0;
    int _jump = 0;
    int _noBridge = 0;
};

}  // namespace velko::memoryartist
