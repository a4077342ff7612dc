#pragma once

#include "engine/Geometry.h"

namespace velko::host {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// The stage, in design units, for a window that opens at this size: 1280 wide, and as high as the window's
/// shape asks, from 720 to 960.
Size stageSizeFor(PixelSize window);

/// Where a window shows the stage, in whole pixels: as large as fits, centred between bars.
Rect stageArea(PixelSize window, Size stage);

}  // namespace velko::host
