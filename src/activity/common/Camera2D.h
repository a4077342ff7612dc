#pragma once

#include "engine/Geometry.h"

namespace velko {

/// The part of a large world that the screen shows. It begins at the world's top left corner.
class Camera2D {
public:
    Camera2D(Size view, Size world) : _view({}, view), _world(world) {}

    /// Where in the world the view's top left corner lies.
    Point position() const { return _view.origin(); }

    /// Puts a point of the world in the middle of the view, as far as the world's edges allow.
    void centerOn(Point point);

    Point toScreen(Point inWorld) const { return inWorld - position(); }
    Point toWorld(Point onScreen) const { return onScreen + position(); }

    /// A box that only touches the view's edge is not visible.
    bool isVisible(const Rect& inWorld) const { return _view.intersects(inWorld); }

private:
    Rect _view;
    Size _world;
};

}  // namespace velko
