#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/attention/bunnyhop/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Bitmap.h"

namespace velko::bunnyhop {
namespace {

// The far shore of ours stands behind the logs on the tutorial's paper, its sky and its lake, and takes no
// touch; on a tall screen clouds of ours drift high in that sky. The lily pads and ripples on the lake leave
// bare the places where the two hop buttons come in the later scenes.
TEST(BunnyHopTutorial, ItsShoreLeavesTheHopButtonsPlacesBare) {
    inTutorialAtEachHeight("BunnyHop", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Image* shore = pictureIn(driver, tutorial, height < 960 ? "shore" : "shore_tall", &demo);
        ASSERT_NE(shore, nullptr);
        EXPECT_FALSE(shore->takesTouches());
        EXPECT_LT(layerIn(tutorial, *shore), layerIn(tutorial, tutorial.gameContainer()));
        for (const auto& [what, box] : std::vector<std::pair<const char*, Rect>>{
                 {"the one-column button", demo.hopButton(1).stageBounds()},
                 {"the two-column button", demo.hopButton(2).stageBounds()},
             }) {
            EXPECT_EQ(inkOver(*shore, box.inflated(8)), 0) << what;
        }
    });
}

// The far range lies in haze behind the bank, and nothing of it shows on the lake: below the sandy rim no
// line across the lake lies under a faint veil of the shore for more than a quarter of its width, as a band
// of hills would; the lake's own life (lilies, reeds, ripples) is only here and there.
TEST(BunnyHopTutorial, TheLakeBelowTheShoreLiesUnderNoHaze) {
    /// The most of a line across the lake that the shore may veil faintly.
    static constexpr double MOST_OF_A_LINE = 0.25;
    inTutorialAtEachHeight("BunnyHop", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const Image* shore = sceneryNamed(driver, tutorial, height < 960 ? "shore" : "shore_tall");
        ASSERT_NE(shore, nullptr);
        // The rim's foot, in the shore's own picture (660 tall, or 864 with the tall one's sky above it).
        const double picture = height < 960 ? 660 : 864;
        const double rim = (height < 960 ? 338 : 542) / picture;
        const Rect bounds = shore->stageBounds();
        double worst = 0;
        double worstAt = 0;
        for (double y = bounds.y + bounds.height * rim + 2; y < height; y += 4) {
            int veiled = 0;
            int points = 0;
            for (double x = 2; x < stageRect().width; x += 4, ++points) {
                const double alpha = alphaOnStage(*shore, {x, y});
                veiled += alpha > 0.2 && alpha < 0.5;
            }
            const double share = static_cast<double>(veiled) / points;
            if (share > worst) std::tie(worst, worstAt) = std::pair{share, y};
        }
        EXPECT_LT(worst, MOST_OF_A_LINE) << "the line at y " << worstAt;
    });
}

// The print of the paper, that shows over the whole lake, is of no food's shape: a pale carrot there would be
// the very thing the child looks for on the logs. Each patch of the print, fitted to the ink of each food,
// covers it far less than a drawing of that food would.
TEST(BunnyHopTutorial, ThePapersPrintIsOfNoFood) {
    /// The most that a patch of the print and a food's ink, fitted to one box, may overlap, of their union: a
    /// drawing of the food itself overlaps it by nine tenths and more, a round leaf by some six.
    static constexpr double MOST_ALIKE = 0.8;
    /// Patches smaller than this share of the tile are dots, of no shape.
    static constexpr double LEAST_PATCH = 0.01;
    inTutorialAtEachHeight("BunnyHop", 1, [](Driver&, const BaseInstruction&, double) {
        const Texture paper = texture("paper");
        const Rect tile = paper.pixels();
        const int width = static_cast<int>(tile.width);
        const int height = static_cast<int>(tile.height);
        // The print is what stands out lighter than the paper's own ground, at its middle.
        std::vector<char> print(static_cast<std::size_t>(width) * height);
        paper.bitmap()->lend([&](const Pixels& pixels) {
            const double scale = static_cast<double>(pixels.width) / paper.bitmap()->width();
            const auto at = [&](int x, int y) -> const Rgba& {
                return pixels.at(static_cast<int>((tile.x + x + 0.5) * scale),
                                 static_cast<int>((tile.y + y + 0.5) * scale));
            };
            const auto light = [](const Rgba& c) { return std::min({c.red, c.green, c.blue}); };
            const int ground = light(at(0, 0));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    print[static_cast<std::size_t>(y) * width + x] = light(at(x, y)) > ground + 12;
            }
        });
        std::vector<Rect> foods;
        std::vector<Texture> foodTextures;
        for (const char* name : {"food_1", "food_2", "food_3"}) {
            const Texture food = texture(name);
            Rect ink;
            for (double y = 0.5; y < food.height(); ++y) {
                for (double x = 0.5; x < food.width(); ++x) {
                    if (food.alphaAt({x, y}) > 0.5)
                        ink = ink.empty() ? Rect{x, y, 1, 1} : ink.united(Rect{x, y, 1, 1});
                }
            }
            ASSERT_FALSE(ink.empty()) << name;
            foods.push_back(ink);
            foodTextures.push_back(food);
        }
        // Each patch of the print, one at a time, by flooding from its first point.
        std::vector<int> seen(print.size());
        int patches = 0;
        for (int start = 0; start < width * height; ++start) {
            if (!print[start] || seen[start]) continue;
            std::vector<int> patch{start};
            const int id = start + 1;
            seen[start] = id;
            for (std::size_t next = 0; next < patch.size(); ++next) {
                const int x = patch[next] % width;
                const int y = patch[next] / width;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const int index = ny * width + nx;
                    if (print[index] && !seen[index]) seen[index] = id, patch.push_back(index);
                }
            }
            if (static_cast<double>(patch.size()) < LEAST_PATCH * width * height) continue;
            ++patches;
            int left = width, top = height, right = 0, bottom = 0;
            for (const int index : patch) {
                left = std::min(left, index % width), right = std::max(right, index % width + 1);
                top = std::min(top, index / width), bottom = std::max(bottom, index / width + 1);
            }
            for (std::size_t f = 0; f < foods.size(); ++f) {
                int both = 0;
                int either = 0;
                for (int y = top; y < bottom; ++y) {
                    for (int x = left; x < right; ++x) {
                        const Point inFood{foods[f].x + (x - left + 0.5) / (right - left) * foods[f].width,
                                           foods[f].y + (y - top + 0.5) / (bottom - top) * foods[f].height};
                        const bool food = foodTextures[f].alphaAt(inFood) > 0.5;
                        const bool printed = seen[static_cast<std::size_t>(y) * width + x] == id;
                        both += food && printed;
                        either += food || printed;
                    }
                }
                EXPECT_LT(static_cast<double>(both) / either, MOST_ALIKE)
                    << "the patch at " << left << "," << top << " of the print is shaped as food_" << f + 1;
            }
        }
        EXPECT_GT(patches, 0) << "the paper has no print";
    });
}

}  // namespace
}  // namespace velko::bunnyhop
