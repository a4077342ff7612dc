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
        /// How far below the top edge the donut hangs from.
        double drop = 0;
    };
    enum class Outcome { open, caught, missed };

    explicit Swing(const Layout& layout);

    /// How far below the top edge the donut hangs from on a stage of this height, so that at the top of its
    /// swing it stays clear of the dashboard's row; a taller screen gives half its extra room above the swing
    /// and half below it.
    static double dropFor(double stageHeight, double donutRadius);

    void cut();
    /// Advances by one frame.
    Outcome step();

    const Layout& layout() const { return _layout; }
    bool connected() const { return _connected; }
    physics::Body& donut() const { return *_donut; }
    /// Where the rope hangs from, at the top edge.
    Point ropePosition() const { return {_layout.stage.width / 2, 0}; }
    /// Where the donut hangs from: the rope swings it as if it hung from here.
    Point hangingPoint() const { return ropePosition() + Point{0, _layout.drop}; }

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
