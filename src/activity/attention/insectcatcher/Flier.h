#pragma once

#include "engine/display/Clip.h"

namespace velko::insectcatcher {

/// In units a frame: the insects' speeds lie around it, and the bird's begin at it.
inline constexpr int INIT_SPEED = 5;

/// A creature, centred on its position, that flies straight on and comes back in opposite to where it left
/// the screen.
class Flier : public Clip {
public:
    /// In units a frame.
    Point velocity() const { return _velocity; }
    /// One frame's flight.
    void flyOn();

protected:
    Flier(std::string_view frames, Playback playback);

    Point _velocity;
};

}  // namespace velko::insectcatcher
