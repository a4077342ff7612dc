#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/thinking/wholiar/Game.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Pixels.h"

namespace velko::wholiar {
namespace {

/// The boxes, in square units, of the solid things of `picture`: each run of touching pixels at least half
/// opaque. Its faint light and the bubbles' clear middles are not solid.
std::vector<double> solidThings(const Texture& picture) {
    const Pixels& pixels = picture.bitmap()->pixels();
    const Rect area = picture.pixels();
    const int left = static_cast<int>(area.x);
    const int top = static_cast<int>(area.y);
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    const double unit = picture.width() / area.width;
    std::vector<char> seen(static_cast<std::size_t>(width * height), 0);
    const auto solid = [&](int x, int y) { return pixels.at(left + x, top + y).alpha >= 128; };
    std::vector<double> boxes;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !solid(start % width, start / width)) continue;
        int minX = width, minY = height, maxX = 0, maxY = 0;
        std::vector<int> open{start};
        seen[start] = 1;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const int x = at % width;
            const int y = at / width;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
            maxY = std::max(maxY, y);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const int next = ny * width + nx;
                if (seen[next] || !solid(nx, ny)) continue;
                seen[next] = 1;
                open.push_back(next);
            }
        }
        boxes.push_back((maxX - minX + 1) * unit * (maxY - minY + 1) * unit);
    }
    return boxes;
}

// A slot where no animal sits shows open water: rising bubbles and a school of little fish. None of its
// things may pass for an animal to be told apart, so each is far smaller than the smallest animal of the
// game: its box under an eighth of that animal's, a third of its length.
TEST(WhoLiarOpenSea, ItsFishAndBubblesAreFarSmallerThanAnyAnimal) {
    Driver driver({.game = "WhoLiar"});
    double smallest = 1e9;
    for (const char* type : ALL_TYPES) {
        const std::vector<double> parts = solidThings(texture(std::string(type) + "_1"));
        ASSERT_FALSE(parts.empty()) << type;
        smallest = std::min(smallest, std::ranges::max(parts));
    }
    for (const char* sea : {"open_sea", "open_sea_mirrored"}) {
        const std::vector<double> things = solidThings(texture(sea));
        EXPECT_GE(things.size(), 7U) << sea;
        for (const double box : things) EXPECT_LT(box, smallest / 8) << sea;
    }
}

}  // namespace
}  // namespace velko::wholiar
