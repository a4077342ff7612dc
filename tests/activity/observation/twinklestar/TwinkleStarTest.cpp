#include <algorithm>
#include <map>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/PlayBackdrop.h"
#include "activity/common/Areas.h"

namespace velko::twinklestar {
namespace {

constexpr int PATTERNS = 9;

// The stars fly over the starry sky repeated at its own size over the whole screen, under the veil.
TEST(TwinkleStarPlay, LiesOnTheStarrySkyRepeatedOverTheScreen) {
    inPlayAtEachHeight<Game>("TwinkleStar", [](Driver& /*driver*/, Game& /*game*/, double /*height*/) {
        expectRunningPlayBackdrop({.texture = "stars", .fit = Fit::tiled});
        EXPECT_EQ(runningActivity().children().front()->children().size(), 2u);
    });
}

TEST(TwinkleStarRules, EveryDealHasOneSingleStarAndTwoOrMoreOfEveryOtherKind) {
    Random random(7);
    // level, stars, kinds
    const std::vector<std::array<int, 3>> levels{{1, 4, 2},  {2, 4, 2},  {3, 8, 4},  {4, 12, 4},
                                                 {5, 12, 6}, {6, 18, 9}, {7, 18, 9}, {40, 18, 9}};
    for (const auto& [level, stars, kinds] : levels) {
        for (int deal = 0; deal < 50; ++deal) {
            const std::vector<StarKind> dealt = createStars(levelRow(level), PATTERNS, random);
            ASSERT_EQ(std::ssize(dealt), stars) << level;
            std::map<std::pair<int, int>, int> counts;
            for (const StarKind& kind : dealt) ++counts[{kind.pattern, kind.color}];
            EXPECT_EQ(std::ssize(counts), kinds) << level;
            EXPECT_EQ((counts[{dealt[0].pattern, dealt[0].color}]), 1) << level;
            for (const auto& [kind, count] : counts) {
                if (kind != std::pair{dealt[0].pattern, dealt[0].color}) {
                    EXPECT_GE(count, 2) << level;
                }
            }
            if (level == 1) {
                EXPECT_EQ((counts[{dealt[1].pattern, dealt[1].color}]), 3);
            }
        }
    }
}

// The shuffle moves every entry, so the first colour and the first pattern are never the ones used alone.
TEST(TwinkleStarRules, TheFirstLevelsDifferOnlyInPatternOrOnlyInColour) {
    Random random(11);
    for (int deal = 0; deal < 100; ++deal) {
        const std::vector<StarKind> first = createStars(levelRow(1), PATTERNS, random);
        EXPECT_TRUE(
            std::ranges::all_of(first, [&](const StarKind& kind) { return kind.color == first[0].color; }));
        EXPECT_NE(first[0].color, 0);
        const std::vector<StarKind> second = createStars(levelRow(2), PATTERNS, random);
        EXPECT_TRUE(std::ranges::all_of(
            second, [&](const StarKind& kind) { return kind.pattern == second[0].pattern; }));
        EXPECT_NE(second[0].pattern, 0);
    }
}

class TwinkleStarTest : public GameFixture<Game> {
protected:
    explicit TwinkleStarTest(DriverOptions options = {.game = "TwinkleStar"})
        : GameFixture(std::move(options)) {
        player->startPlay();
    }

    void tap(bool single) {
        driver.waitUntil([this] { return isReady(game); });
        driver.tap(starTo(game, single).stageBounds().center());
    }

    std::set<std::pair<double, double>> cells() const {
        std::set<std::pair<double, double>> taken;
        for (const Star* star : game.stars()) taken.insert({star->x(), star->y()});
        return taken;
    }
};

TEST_F(TwinkleStarTest, StarsSettleOnDistinctCellsAndNeverTheSingleOneOnTheFirst) {
    for (int deal = 0; deal < 12; ++deal) {
        driver.waitUntil([this] { return isReady(game); });
        EXPECT_EQ(cells().size(), game.stars().size());
        for (const Star* star : game.stars()) {
            EXPECT_EQ(star->alpha(), 1);
            EXPECT_TRUE(star->onStage());
        }
        EXPECT_NE(starTo(game).position(), game.cellCenter(0, 0));
        tap(deal % 3 != 0);
    }
}

TEST_F(TwinkleStarTest, ARightStarGivesTenAndTheNextLevelAWrongOneTakesFiveButNotBelowZero) {
    tap(false);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    tap(true);
    EXPECT_EQ(activity.score(), 10);
    EXPECT_EQ(activity.level(), 2);
    tap(false);
    EXPECT_EQ(activity.score(), 5);
    EXPECT_EQ(activity.level(), 2);
    tap(false);
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(TwinkleStarTest, OneTapEndsTheDealAndTheNextComesThreeSecondsLater) {
    tap(false);
    const Seconds judgedAt = engineTime();
    const std::vector<StarKind> judged = game.deal();
    driver.tap(starTo(game, true).stageBounds().center());
    EXPECT_EQ(activity.score(), 0);
    EXPECT_FALSE(game.takesTaps());
    driver.waitUntil([this] { return !game.stars().front()->onStage(); });
    EXPECT_NEAR((engineTime() - judgedAt).count(), 1.5, 0.05);
    driver.waitUntil([&] { return game.deal() != judged; });
    EXPECT_NEAR((engineTime() - judgedAt).count(), 3, 0.05);
    EXPECT_TRUE(game.takesTaps());
    EXPECT_EQ(std::ssize(game.stars()), 4);
}

TEST_F(TwinkleStarTest, LevelsFromSixOnDealEighteenStarsOfNineKinds) {
    for (int level = 1; level <= 7; ++level) {
        driver.waitUntil([this, level] { return activity.level() == level && isReady(game); });
        EXPECT_EQ(std::ssize(game.stars()), levelRow(level).stars);
        tap(true);
    }
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_EQ(activity.level(), 8);
    EXPECT_EQ(std::ssize(game.stars()), 18);
    std::set<std::pair<int, int>> kinds;
    for (const StarKind& kind : game.deal()) kinds.insert({kind.pattern, kind.color});
    EXPECT_EQ(kinds.size(), 9u);
}

// A deal with fewer stars than the last shows only its own.
TEST_F(TwinkleStarTest, AFewerStarDealLeavesTheRestOffTheSky) {
    for (int level = 1; level <= 4; ++level) tap(true);
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_EQ(std::ssize(game.stars()), 12);
    player->playToTheEnd();
    player->startPlay();
    driver.waitUntil([this] { return isReady(game); });
    int onSky = 0;
    game.visit([&onSky](Node& node) { onSky += dynamic_cast<Star*>(&node) != nullptr; });
    EXPECT_EQ(onSky, 4);
}

class TwinkleStarTallTest : public TwinkleStarTest {
protected:
    TwinkleStarTallTest() : TwinkleStarTest({.game = "TwinkleStar", .size = {1280, 960}}) {}
};

TEST_F(TwinkleStarTallTest, TheSkyIsCentredOnATallScreen) {
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_EQ(game.cellCenter(0, 0), (Point{192, 288}));
    EXPECT_EQ(game.cellCenter(3, 7), (Point{1088, 672}));
    tap(true);
    EXPECT_EQ(activity.score(), 10);
}

// Every pattern in a zigzag row, one a 128-unit cell from x 128, at its own size: the even ones centred 64
// above the quarter line, the odd ones 64 below it.
TEST(TwinkleStarTitle, ShowsEveryStarInAZigzagAboutTheQuarterLine) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "TwinkleStar", .size = {1280, height}});
        std::vector<Star*> stars = driver.findAll<Star>();
        ASSERT_EQ(std::ssize(stars), PATTERNS) << height;
        std::ranges::sort(stars, {}, [](const Star* star) { return star->toStage().x; });
        const double line = std::floor(height / 4);
        for (int i = 0; i < PATTERNS; ++i) {
            const Point at = stars[i]->toStage({Star::TILE_SIZE / 2, Star::TILE_SIZE / 2});
            EXPECT_NEAR(at.x, 128.0 * (i + 1), 1e-6) << height << ": star " << i;
            EXPECT_NEAR(at.y, line + (i % 2 == 0 ? -64 : 64), 1e-6) << height << ": star " << i;
            EXPECT_DOUBLE_EQ(stars[i]->scaleX(), 1) << height << ": star " << i;
        }
    }
}

// What hangs in the sky around the row, the moon, the constellations and the planets, is drawn for the room
// there is: at either height it lies whole between the top of the screen and the band, and a tall screen has
// the taller drawing.
TEST(TwinkleStarTitle, ItsMoonAndPlanetsHangWholeAboveTheBand) {
    expectTheTitleDrawingFor("TwinkleStar", {{720, "title_sky_low"}, {960, "title_sky_high"}},
                             [](double height) { return std::floor(height / 4); });
}

// The tutorial's sky is the play's own, at three quarters of its size, in the middle of the screen.
TEST(TwinkleStarTutorial, ItsDemoStandsAtThreeQuartersInTheMiddleOfTheScreen) {
    expectTheDemoPlaced("TwinkleStar", 0.75, [](double height) { return Point{160, height / 8}; });
}

}  // namespace
}  // namespace velko::twinklestar
