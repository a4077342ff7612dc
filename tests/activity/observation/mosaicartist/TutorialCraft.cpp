#include <array>
#include <optional>
#include <set>
#include <string>

#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "activity/observation/mosaicartist/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::mosaicartist {
namespace {

const Image* craftOf(Driver& driver, const BaseInstruction& tutorial, double height) {
    return pictureIn(driver, tutorial, height < TALL_HEIGHT ? "tutorial_craft_short" : "tutorial_craft");
}

// The craft table's things stand at the sides of the tutorial's teal cloth, behind the demo, and leave bare
// the whole box that the mosaic, its tray and the way between them take, while they show: the tray's tile is
// dragged from below the mosaic into its free holder, and the finished mosaic fades away before scene 3.
TEST(MosaicArtistTutorial, ItsCraftThingsLieBehindTheDemoAndClearOfTheMosaicTheTrayAndTheWayBetween) {
    inEachTutorialScene<Game>(
        "MosaicArtist", {1, 2},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            driver.waitUntil([&demo] { return demo.playground().trayLaid(); });
            const Image* craft = craftOf(driver, tutorial, height);
            ASSERT_NE(craft, nullptr);
            EXPECT_FALSE(craft->touchable());
            EXPECT_LT(layerIn(tutorial, *craft), layerIn(tutorial, tutorial.gameContainer()));

            std::optional<Rect> pieces;
            for (const Image* image : driver.findAll<Image>()) {
                if (!demo.contains(*image) || !image->showing()) continue;
                pieces = pieces ? pieces->united(image->stageBounds()) : image->stageBounds();
            }
            ASSERT_TRUE(pieces.has_value());
            // The mosaic stands above its tray; the box between them is the way a tile is dragged.
            EXPECT_GT(pieces->height, pieces->width * 1.2);
            EXPECT_EQ(inkOver(*craft, *pieces), 0)
                << pieces->x << ", " << pieces->y << ", " << pieces->width << " x " << pieces->height;
            EXPECT_EQ(inkOver(*craft, tutorial.nextArrow().stageBounds()), 0);
        });
}

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 15;

// The child matches the tiles' sides by their colours: the craft table holds none of the eight colours that a
// tile's triangles take, so that nothing of it can be taken for a tile, nor a tile's colour for its own.
TEST(MosaicArtistTutorial, ItsCraftThingsHoldNoneOfTheTilesColours) {
    constexpr std::array<Color, 8> tiles{0x008A00, 0x1BA1E2, 0x6A00FF, 0xF472D0,
                                         0xE51400, 0xF0A30A, 0xE3C800, 0x825A2C};
    inTutorialAtEachHeight(
        "MosaicArtist", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
            const Image* craft = craftOf(driver, tutorial, height);
            ASSERT_NE(craft, nullptr);
            const std::vector<int> alike = pointsNear(craft->texture(), tiles, SAME_COLOUR);
            for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << tiles[i];
        });
}

/// The names of the game's pictures as wide as the screen and more than half as tall: its desks and cloths.
std::set<std::string> desksOfTheSheet() {
    std::set<std::string> desks;
    for (const std::string& name : assets().textureNames("")) {
        const Texture picture = texture(name);
        if (picture.width() >= 1280 && picture.height() >= 480) desks.insert(name);
    }
    return desks;
}

/// Adds to `laid` those of `desks` that an image on the screen shows.
void noteLaid(Driver& driver, const std::set<std::string>& desks, std::set<std::string>& laid) {
    for (const Image* image : driver.findAll<Image>()) {
        for (const std::string& name : desks) {
            if (image->texture() == texture(name)) laid.insert(name);
        }
    }
}

// Every desk and cloth that the game's pictures hold is laid, by the tutorial or by the play, at one height
// or the other: none is left over from an earlier look of a screen.
TEST(MosaicArtistTutorial, EveryDeskOfItsPicturesIsLaidByTheTutorialOrThePlay) {
    std::set<std::string> desks;
    std::set<std::string> laid;
    inTutorialAtEachHeight("MosaicArtist", 1, [&](Driver& driver, const BaseInstruction&, double) {
        desks = desksOfTheSheet();
        noteLaid(driver, desks, laid);
    });
    inPlayAtEachHeight<Game>("MosaicArtist",
                             [&](Driver& driver, const Game&, double) { noteLaid(driver, desks, laid); });
    EXPECT_THAT(desks, testing::Contains("bg"));
    EXPECT_EQ(laid, desks);
}

}  // namespace
}  // namespace velko::mosaicartist
