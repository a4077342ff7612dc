#pragma once

#include "engine/display/Clip.h"

namespace velko::growvelko {

/// The flying saucer, with its origin at the middle of its underside.
class Spaceship : public Node {
public:
    Spaceship()
        : _flame(add<Clip>({.at = {0, -FLAME_INSET}, .anchor = TOP_CENTER, .visible = false}, "propusion")),
          _saucer(add<Image>({.anchor = BOTTOM_CENTER}, "flying_saucer")) {}

    /// Lights the flame.
    void lift() { _flame->setVisible(true); }
    /// Puts it out.
    void move() { _flame->setVisible(false); }
    /// What must clear the pillars, in the parent's space. The flame is out by then, so it is no part of it.
    Rect hull() const { return _saucer->boundsIn(*parent()); }

private:
    static constexpr int FLAME_INSET = 11;

    Ptr<Clip> _flame;
    Ptr<Image> _saucer;
};

}  // namespace velko::growvelko
