#pragma once

#include "engine/display/Image.h"

namespace velko {

/// A balloon of the finale. It sways as it rises, and comes back from below once it has left at the top.
class Balloon : public Image {
public:
    using Image::Image;

    /// Puts it below the screen, with a tilt, a sway and a speed of its own.
    void release(double startX);

    /// Whether it carries a flower.
    bool hasStar = false;

protected:
    void build() override;

private:
    void rise();
    void goBelowScreen();

    double _startX = 0;
    int _varienceX = 0;  ///< how far it sways to either side
    int _speedY = 0;     ///< design units a frame
};

}  // namespace velko
