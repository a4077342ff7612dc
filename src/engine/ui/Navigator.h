#pragma once

#include "engine/display/Node.h"

namespace velko {

/// Shows one page at a time, and disposes of the page it leaves.
class Navigator : public Node {
public:
    explicit Navigator(Size size) : _size(size) {}

    /// At once.
    void show(Ptr<Node> page);
    /// Both pages move in `direction`, taking no touches meanwhile; `then` runs when the new one stands.
    void slideTo(Ptr<Node> page, Direction direction, Seconds duration, Action then = {});

protected:
    void build() override;

private:
    void finishSlide();

    Size _size;
    Ptr<Node> _page;
    Ptr<Node> _leaving;
    Scope _slide{this};
};

}  // namespace velko
