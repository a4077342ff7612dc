/*
 * Plays SpeedyBoats through a scripted driver and checks its map, lane changes, crashes, level
 * ends and scenery. The fixture starts the play at once, so a test begins on a running river and
 * reads its state through one shared reference. Where a test needs a clear run, the scripted
 * player steers; where it needs a crash, the hero is left alone until it hits a boat. The last two
 * tests stand outside the fixture and repeat their checks at each screen height.
 */
#include "activity/attention/speedyboats/Game.h"

#include "activity/GameFixture.h"
#include "activity/attention/speedyboats/River.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::speedyboats {
namespace {

using testing::ElementsAre;

constexpr int LEVEL_LENGTH = 50 * 128;

class SpeedyBoatsTest : public GameFixture<Game> {
protected:
    SpeedyBoatsTest() : GameFixture({.game = "SpeedyBoats"}) { player->startPlay(); }

    /// Plays well up to the frame that ends a level, and in that frame has a boat in the way.
    void crashAtTheEndOf(int level) {
        // Whole frames that can still pass before the one that ends the level. The 1 taken off
        // makes an exact fit count as the last frame: at speed 10 with 10 left, 9 / 10 is below
        // one, so the next step ends the level, while with 11 left one more frame comes first.
        const auto framesLeft = [&] { return (level * LEVEL_LENGTH - river.distance() - 1) / river.speed(); };
        player->playUntil([&] { return framesLeft() <= 1; });
        if (framesLeft() == 1) driver.step();
        // The boat is moved only now, after the last ordinary frame, so that the crash and the
        // level's end fall in the same step. There must be a boat on the river.
        river.ships().back()->setPosition(river.hero().position());
        driver.step();
        ASSERT_TRUE(river.crashed());
    }

    const PlayGround& river = game.playGround();
};

TEST_F(SpeedyBoatsTest, AMapHasAsManyBoatsInEachLaneAndRoomBetweenItsLines) {
    PlaceMap map = makePlaceMap();
    std::string tiles;
    while (tiles.size() < map.size()) {
        const auto lane = map.next();
        tiles += !lane ? '.' : lane == UPPER_LANE ? 'u' : 'l';
    }
    // An empty tile, then 18 lines of one to three boats in a single lane, each followed by two
    // empty tiles in which to change lanes. With the 28 boats counted below, a map is 1 + 28 + 18
    // * 2 = 65 tiles long.
    EXPECT_THAT(tiles, testing::MatchesRegex(R"(\.((u{1,3}|l{1,3})\.\.){18})"));
    EXPECT_EQ(std::ranges::count(tiles, 'u'), 14);
    EXPECT_EQ(std::ranges::count(tiles, 'l'), 14);
}

TEST_F(SpeedyBoatsTest, ATapDuringALaneChangeIsIgnored) {
    driver.sounds();
    driver.tap(stageCenter());
    // Comes while the hero is still crossing. If it counted, the hero would end in the lane it
    // started from.
    driver.tap(stageCenter());
    driver.wait(0.5s);
    EXPECT_EQ(river.hero().y(), laneY(LOWER_LANE));
    EXPECT_THAT(driver.sounds(), ElementsAre("waterdrip"));
}

TEST_F(SpeedyBoatsTest, TwoCrashesCostPointsAndTheThirdEndsThePlay) {
    for (int crash = 1; crash <= 3; ++crash) {
        driver.waitUntil([this] { return river.crashed(); });
        // Read in the frame of the crash, before the 10 points are taken off, so that the wait
        // below shows the loss. The third crash takes nothing.
        const int score = activity.score();
        const int distance = river.distance();
        driver.wait(1.5s);
        EXPECT_EQ(activity.score(), crash < 3 ? score - 10 : score);
        EXPECT_EQ(river.distance(), distance);
        EXPECT_TRUE(river.ships().empty());
    }
    EXPECT_TRUE(driver.sees("TRIAL  3 / 3"));
    player->playToTheEnd();
    EXPECT_EQ(recordedScores().size(), 1);
}

TEST_F(SpeedyBoatsTest, TheExplosionsAreOverWhenTheBoatComesBack) {
    driver.waitUntil([this] { return river.crashed(); });
    // One clip for each of the two boats would leave none over; both must be gone by the time the
    // crash is over, or they would play on across the new run.
    ASSERT_EQ(driver.findAll<Clip>().size(), 2);
    driver.waitUntil([this] { return !river.crashed(); });
    EXPECT_THAT(driver.findAll<Clip>(), testing::IsEmpty());
    EXPECT_TRUE(river.ships().empty());
}

TEST_F(SpeedyBoatsTest, ACrashOnALevelsLastTileRaisesTheLevelButStopsTheRun) {
    crashAtTheEndOf(1);
    const int distance = river.distance();
    EXPECT_TRUE(driver.sees("LEVEL  2 / 10"));
    // Stops at the first frame in which the river moves again, so the difference is a single
    // frame's way, 11.
    driver.waitUntil([&] { return river.distance() != distance; });
    EXPECT_EQ(river.distance(), distance + 11);
    EXPECT_EQ(activity.trial(), 2);
    // The finished level brought 98 points and the crash took 10, which leaves 88.
    EXPECT_EQ(activity.score(), 98 - 10);
}

TEST_F(SpeedyBoatsTest, ACrashOnTheVeryLastTileEndsThePlayOnceAndCostsNothing) {
    crashAtTheEndOf(10);
    EXPECT_TRUE(driver.sees("LEVEL  10 / 10"));
    player->playToTheEnd();
    // Ten levels at 98 points make 980. A single entry shows that the crash and the last level's
    // end did not both end the play.
    EXPECT_THAT(recordedScores(), ElementsAre(10 * 98));
}

// The title's river runs between the upper bank and the screen's foot in the stream of the play's river.
TEST(SpeedyBoatsTitle, TheTitlesStreamIsThePlaysMiddleStream) {
    inTitleAtEachHeight("SpeedyBoats", [&](Driver& driver, double) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<Rect> streams;
        for (const Image* image : driver.findAll<Image>()) {
            // Other images on the stage may use the same texture, so only those inside the title's
            // picture count.
            if (picture.contains(*image) && image->texture() == texture("middle_stream"))
                streams.push_back(image->stageBounds());
        }
        ASSERT_EQ(streams.size(), 1U);
        EXPECT_EQ(streams[0].x, 0);
        EXPECT_EQ(streams[0].width, stageRect().width);
        // Centred and rounded down to a whole pixel: a stream 300 high on a stage 721 high starts
        // at floor(210.5) = 210.
        EXPECT_EQ(streams[0].y, std::floor((scaledHeight() - streams[0].height) / 2));
    });
}

// The lily pads and stones of the shallows lie in the water along each bank, never where a boat runs, so that
// nothing that looks like an obstacle lies in a lane.
TEST(SpeedyBoatsShallows, LineBothBanksClearOfTheLanesAtEachHeight) {
    inPlayAtEachHeight<Game>("SpeedyBoats", [](Driver& driver, Game& game, double height) {
        const PlayGround& river = game.playGround();
        const double boatReach = river.hero().height() / 2;
        const Texture shallows = texture("shallows");
        const Texture bank = texture("soil_texture");
        int upper = 0;
        int lower = 0;
        for (const Image* image : driver.findAll<Image>()) {
            if (image->texture() != shallows) continue;
            // Measured in the river's own coordinates, the ones laneY uses, so that both can be
            // compared below.
            const Rect drawn = image->boundsIn(river);
            const bool above = drawn.center().y < height / 2;
            ++(above ? upper : lower);
            // One pixel of overlap with the bank is allowed at either side.
            EXPECT_GE(drawn.y, bank.height() - 1);
            EXPECT_LE(drawn.bottom(), height - bank.height() + 1);
            const Lane lane = above ? UPPER_LANE : LOWER_LANE;
            // From the middle of the nearer lane to the edge of the shallows that faces it. It
            // must exceed half the hero's height, or the boat would touch them.
            const double reach = std::abs(laneY(lane) - (above ? drawn.bottom() : drawn.y));
            EXPECT_GT(reach, boatReach) << "the shallows reach into the " << (above ? "upper" : "lower")
                                        << " lane, from " << drawn.y << " to " << drawn.bottom();
            // Keeps the picture from passing the checks above by being squeezed flat.
            EXPECT_GT(drawn.height, 0.8 * shallows.height());
        }
        // Without this the test would also pass if no shallows were drawn, as 0 equals 0.
        EXPECT_GE(upper, 1);
        EXPECT_EQ(upper, lower);
    });
}

}  // namespace
}  // namespace velko::speedyboats
