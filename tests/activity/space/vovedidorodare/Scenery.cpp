#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"
#include "activity/space/vovedidorodare/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Pixels.h"

namespace velko::vovedidorodare {
namespace {

/// A colour as the eye sorts it: a twelfth of a sixth of the hue's wheel, and an eighth of the saturation's
/// and the brightness's range.
using Shade = std::tuple<int, int, int>;

/// How opaque a pixel is drawn solid, of 255.
constexpr int SOLID = 160;

/// The shade of a solid pixel's colour; none of a white, grey or black, which tells no ingredient from
/// another (the egg is told by its yolk, the blue cheese by its veins).
std::optional<Shade> seenShade(const std::array<int, 3>& rgb) {
    const auto [low, high] = std::ranges::minmax(rgb);
    const double saturation = high == 0 ? 0 : static_cast<double>(high - low) / high;
    if (high < 40 || saturation < 0.15) return std::nullopt;
    const double hue = hueOf(rgb);
    return Shade{static_cast<int>(hue / 12) % 30, std::min(static_cast<int>(saturation * 8), 7),
                 std::min(high * 8 / 256, 7)};
}

/// The coloured pixels of `picture`, and how many of them are in one of `shades`.
std::pair<int, int> pixelsInShades(const Texture& picture, const std::set<Shade>& shades) {
    int coloured = 0;
    int inShades = 0;
    forEachSolidPixel(picture, SOLID, [&](const std::array<int, 3>& rgb) {
        const auto shade = seenShade(rgb);
        coloured += shade.has_value();
        inShades += shade && shades.contains(*shade);
    });
    return {coloured, inShades};
}

/// The shades that each make up a hundredth or more of an ingredient's picture: what the child tells the
/// falling pieces apart by.
std::set<Shade> ingredientShades(const Game& game) {
    std::set<Shade> shades;
    for (const std::string& name : game.menu().ingredients) {
        const Texture picture = texture(name);
        std::map<Shade, int> counts;
        int solid = 0;
        forEachSolidPixel(picture, SOLID, [&](const std::array<int, 3>& rgb) {
            ++solid;
            if (const auto shade = seenShade(rgb)) ++counts[*shade];
        });
        for (const auto& [shade, count] : counts) {
            if (count * 100 >= solid) shades.insert(shade);
        }
    }
    return shades;
}

/// Where the pieces fall until they are caught or missed: across the seven lanes, each a piece wide, from the
/// top of the screen to the foot of the bun.
Rect lanesOf(const Game& game) {
    const double half = Game::TILE_SIZE / 2;
    return Rect::between({Game::MIN_X - half, 0}, {Game::MAX_X + half, game.burgerBox().bottom()});
}

/// The points of `lanes`, every 2 units, where `picture` shows one of `shades`.
int pointsInShades(const Image& picture, const Rect& lanes, const std::set<Shade>& shades) {
    int points = 0;
    for (double y = lanes.y + 1; y < lanes.bottom(); y += 2) {
        for (double x = lanes.x + 1; x < lanes.right(); x += 2) {
            const Rgba solid = pixelOnStage(picture, {x, y});
            if (solid.alpha < SOLID) continue;
            const auto shade = seenShade(ownRgb(solid));
            points += shade && shades.contains(*shade);
        }
    }
    return points;
}

/// The tutorial's backsplash at the screen's height: a low band of it where the screen is low.
const Image* backsplashOf(Driver& driver, const BaseInstruction& tutorial, double height) {
    return sceneryNamed(driver, tutorial, height < 960 ? "tutorial_backsplash_low" : "tutorial_backsplash");
}

/// The shop's things on its wall and on its counter, which the play and the tutorial's demo both show.
std::vector<const Image*> shopThings(Driver& driver, const Node& game) {
    std::vector<const Image*> things;
    for (const Image* image : driver.findAll<Image>()) {
        if (game.contains(*image) &&
            (image->texture() == texture("wall_things") || image->texture() == texture("counter_things")))
            things.push_back(image);
    }
    EXPECT_EQ(things.size(), 2U);
    return things;
}

/// Expects none of the shop's things, nor the wall of play where it shows in its own colours, nor the
/// tutorial's `backsplash`, in an ingredient's colours where the pieces fall, and sees that the measure finds
/// those colours in each ingredient itself.
void expectNoIngredientColoursInTheLanes(Driver& driver, const Game& game,
                                         const Image* backsplash = nullptr) {
    const std::set<Shade> shades = ingredientShades(game);
    const Rect lanes = lanesOf(game);
    std::vector<const Image*> scenery = shopThings(driver, game);
    if (backsplash != nullptr) scenery.push_back(backsplash);
    std::ranges::copy(picturesIn(driver, game, "bg2"), std::back_inserter(scenery));
    EXPECT_EQ(scenery.size(), 3U)
        << "the wall of play shows in its own colours, or the tutorial's backsplash";
    for (const Image* picture : scenery) {
        const Texture& drawn = picture->texture();
        const char* what = drawn == texture("wall_things")      ? "on the wall"
                           : drawn == texture("counter_things") ? "on the counter"
                           : drawn == texture("bg2")            ? "the wall"
                                                                : "the backsplash";
        EXPECT_LT(pointsInShades(*picture, lanes, shades), 20) << what;
    }
    for (const std::string& name : game.menu().ingredients) {
        const auto [coloured, inShades] = pixelsInShades(texture(name), shades);
        EXPECT_GT(coloured, 400) << name;
        EXPECT_GT(inShades, coloured * 3 / 4) << name;
    }
}

// The child tells the falling pieces apart by their colours, and they fall in front of the shop's things:
// those keep to steel, white, teal and blue wherever the pieces fall, in play and in the tutorial.
TEST(VovedIdoRodareScenery, NothingOfTheShopWhereThePiecesFallHasTheColoursOfAnIngredient) {
    inPlayAtEachHeight<Game>("VovedIdoRodare", [](Driver& driver, const Game& game, double) {
        expectNoIngredientColoursInTheLanes(driver, game);
    });
    inTutorialAtEachHeight("VovedIdoRodare", 1,
                           [](Driver& driver, const BaseInstruction& tutorial, double height) {
                               const Image* backsplash = backsplashOf(driver, tutorial, height);
                               ASSERT_NE(backsplash, nullptr) << "the backsplash shows at each height";
                               expectNoIngredientColoursInTheLanes(
                                   driver, dynamic_cast<const Game&>(tutorial.demo()), backsplash);
                           });
}

// The pieces fall in front of the tutorial's paper too, and its print is ours: as its tint colours it, it
// shows the wall's one colour only in the light and shade that no ingredient has, wherever the pieces fall.
TEST(VovedIdoRodareScenery, TheTutorialsPaperWhereThePiecesFallHasNoColourOfAnIngredient) {
    inTutorialAtEachHeight("VovedIdoRodare", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const std::set<Shade> shades = ingredientShades(demo);
        const Image* paper = pictureIn(driver, tutorial, "paper");
        ASSERT_NE(paper, nullptr);
        const Color tint = paper->tint();
        const std::array<int, 3> by{static_cast<int>((tint >> 16) & 0xFF),
                                    static_cast<int>((tint >> 8) & 0xFF), static_cast<int>(tint & 0xFF)};
        const Rect lanes = lanesOf(demo);
        int points = 0;
        for (double y = lanes.y + 1; y < lanes.bottom(); y += 2) {
            for (double x = lanes.x + 1; x < lanes.right(); x += 2) {
                const std::array<int, 3> own = ownRgb(pixelOnStage(*paper, {x, y}));
                const auto shade =
                    seenShade({own[0] * by[0] / 255, own[1] * by[1] / 255, own[2] * by[2] / 255});
                points += shade && shades.contains(*shade);
            }
        }
        EXPECT_LT(points, 20);
    });
}

// The shop's things and the tutorial's backsplash leave the tutorial's controls bare in every scene, the Next
// arrow at the right edge's middle among them.
TEST(VovedIdoRodareScenery, TheShopsThingsLeaveTheTutorialsControlsBare) {
    inEachTutorialScene("VovedIdoRodare", {1, 2, 3},
                        [](Driver& driver, const BaseInstruction& tutorial, int, double height) {
                            std::vector<const Image*> things = shopThings(driver, tutorial.demo());
                            if (const Image* backsplash = backsplashOf(driver, tutorial, height))
                                things.push_back(backsplash);
                            expectBare(things, tutorialControls(tutorial));
                        });
}

// The teapot and the plates stand on the counter's top at each height, not over it on the wall.
TEST(VovedIdoRodareScenery, TheTeapotAndThePlatesStandOnTheCounter) {
    inPlayAtEachHeight<Game>("VovedIdoRodare", [](Driver& driver, const Game& game, double) {
        const Rect counter = game.counter().stageBounds();
        for (const Image* thing : shopThings(driver, game)) {
            if (thing->texture() != texture("counter_things")) continue;
            const Rect feet = {counter.x, counter.y, counter.width, 12};
            const Rect above = {counter.x, counter.y - 40, counter.width, 40};
            EXPECT_GT(inkOver(*thing, feet), 0);
            EXPECT_GT(inkOver(*thing, above), 0);
            EXPECT_EQ(inkOver(*thing, {counter.x, counter.y + 12, counter.width, counter.height}), 0);
        }
    });
}

}  // namespace
}  // namespace velko::vovedidorodare
