#pragma once

#include "engine/display/Image.h"

namespace velko::bunnyhop2 {

/// Drifts across the screen at a speed of its own, and turns back when it is out of sight.
class Cloud : public Image {
public:
    using Image::Image;

private:
    void build() override;
    void drift();

    int _velocity = 0;  ///< units a frame, to the right
};

}  // namespace velko::bunnyhop2
