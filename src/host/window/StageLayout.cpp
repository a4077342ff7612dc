#include "host/window/StageLayout.h"

#include <algorithm>

namespace velko::host {

namespace {

constexpr double STAGE_WIDTH = 1280;
constexpr double MIN_STAGE_HEIGHT = 720;
constexpr double MAX_STAGE_HEIGHT = 960;

}  // namespace

Size stageSizeFor(PixelSize window) {
    const double height = std::ceil(window.height * STAGE_WIDTH / std::max(window.width, 1));
    return {STAGE_WIDTH, std::clamp(height, MIN_STAGE_HEIGHT, MAX_STAGE_HEIGHT)};
}

Rect stageArea(PixelSize window, Size stage) {
    // The stage's height was rounded up, which must not cost the window it was made for a sliver of a bar.
    const double heightAtFullWidth = window.width * stage.height / stage.width;
    const bool fillsWidth = heightAtFullWidth - window.height < window.width / stage.width;
    const double width = fillsWidth ? window.width : std::round(window.height * stage.width / stage.height);
    const double height = std::min<double>(std::round(heightAtFullWidth), window.height);
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

}  // namespace velko::host
