#include <algorithm>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/observation/buttonsscissors/ColorButton.h"
#include "activity/observation/buttonsscissors/Game.h"
#include "engine/display/Image.h"

namespace velko::buttonsscissors {
namespace {

/// A patch of a picture in one colour, as a box and the points of it that the colour fills.
struct Patch {
    Rect box;
    int points = 0;
};

/// The patches of `picture`, a point every unit, whose colour is within `near` of `colour`.
std::vector<Patch> patchesOf(const Texture& picture, Color colour, double near) {
    const int width = static_cast<int>(picture.width());
    const int height = static_cast<int>(picture.height());
    std::vector<char> inColour(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Shade shade = shadeAt(picture, {x + 0.5, y + 0.5});
            inColour[y * width + x] = shade.alpha >= 0.5 && colourDistance(shade.color, colour) < near;
        }
    }
    std::vector<Patch> patches;
    std::vector<int> open;
    for (int start = 0; start < width * height; ++start) {
        if (!inColour[start]) continue;
        inColour[start] = 0;
        open.push_back(start);
        int left = width, top = height, right = 0, bottom = 0, points = 0;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const int x = at % width;
            const int y = at / width;
            ++points;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
            bottom = std::max(bottom, y);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height || !inColour[ny * width + nx]) continue;
                inColour[ny * width + nx] = 0;
                open.push_back(ny * width + nx);
            }
        }
        patches.push_back({Rect(left, top, right - left + 1.0, bottom - top + 1.0), points});
    }
    return patches;
}

// The sewing things that lie on the seat below the jeans in play, where a tall screen leaves room for them,
// hold no loose button: no round patch the size of a small button in the colour of one of the jeans' buttons,
// which the child must tell apart by their colours.
TEST(ButtonsScissorsPlay, NoLooseButtonLiesBesideTheJeans) {
    constexpr double NEAR = 25;
    constexpr double LEAST = 40;  // square units: smaller specks are no button
    constexpr double MOST = 64;   // units across: the things' larger round shapes are no button either
    Driver driver({.game = "ButtonsScissors", .size = {1280, 960}});
    const Texture things = texture("sewing_things");
    for (const Color button : ColorButton::BUTTON_COLORS) {
        for (const Patch& patch : patchesOf(things, button, NEAR)) {
            const double across = std::max(patch.box.width, patch.box.height);
            const bool round = std::min(patch.box.width, patch.box.height) / across > 0.7 &&
                               patch.points / (patch.box.width * patch.box.height) > 0.6;
            EXPECT_FALSE(round && patch.points >= LEAST && across <= MOST)
                << std::hex << button << std::dec << ": a round patch of " << patch.points << " at "
                << patch.box.x << ", " << patch.box.y << ", " << patch.box.width << " by "
                << patch.box.height;
        }
    }
}

}  // namespace
}  // namespace velko::buttonsscissors
