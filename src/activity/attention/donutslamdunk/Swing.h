#pragma once

#include "engine/physics/World.h"

namespace velko::donutslamdunk {

/// One try: the donut swings until it is cut loose, and then flies until it is caught, lost or stuck.
class Swing {
public:
    struct Layout {
        Size stage;
        Rect basket;
        double donutRadius = 0;
    };
    enum class Outcome { open, caught, missed };

    explicit Swing(const Layout& layout);

    void cut();
    /// Advances by one frame.
    Outcome step();

    const Layout& layout() const { return _layout; }
    bool connected() const { return _connected; }
    physics::Body& donut() const { return *_donut; }
    /// Where the rope hangs from.
    Point ropePosition() const { return {_layout.stage.width / 2, 0}; }

private:
    void addWalls();
    void addBasket();
    bool inCatchBox() const;

    Layout _layout;
    physics::World _world;
    physics::BodyPtr _donut;
    bool _connected = true;
    int _stillFrames = 0;
};

}  // namespace velko::donutslamdunk
