#include "activity/space/zidozadudavire/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/LevelWatch.h"
#include "app/view/base/BaseTitle.h"

namespace velko::zidozadudavire {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Short enough that the crossing ends after the time-out.
constexpr Seconds TIME_OUT_LEAD = 0.5s;

struct Landing {
    double tipX;
    std::optional<std::size_t> on;
};

TEST(ZidozAduDavireLanding, CountsBothEdgesOfARoofAndPassesOverRoofsToLaterOnes) {
    // The acrobat at columns 4 and 5; roofs at 7, at 9 to 10 and at 14.
    const std::vector<Span> row{{4, 2}, {7, 1}, {9, 2}, {14, 1}};
    for (const auto& [tipX, on] : std::vector<Landing>{
             {447, std::nullopt},  // one short of the next roof
             {448, 1},             // its left edge
             {480, 1},
             {512, 1},             // its right edge
             {513, std::nullopt},  // one past it, with the next roof further on
             {576, 2},             // over the next roof to the one after
             {704, 2},
             {705, std::nullopt},
             {960, 3},
             {961, std::nullopt},  // past the last
         }) {
        EXPECT_EQ(landingOn(row, tipX), on) << "tip at " << tipX;
    }
}

class ZidozAduDavireTest : public GameFixture<Game> {
protected:
    ZidozAduDavireTest() : GameFixture({.game = "ZidozAduDavire"}) { player->startPlay(); }

    void waitForInput() {
        driver.waitUntil([this] { return game.isPlaying() && game.takesTouches(); });
    }
    void raiseLadder(double length) {
        waitForInput();
        Player(driver).raiseLadder(game, length);
    }
    /// Lets go of a ladder of `length` so long before the time runs out.
    void releaseBefore(Seconds lead, double length) {
        waitForInput();
        driver.waitUntil([this] { return activity.remainedTime() <= 8; }, 310s);
        const Seconds hold{length / Bridge::GROWTH / FRAME_RATE};
        driver.wait(8s - lead - hold);
        raiseLadder(length);
        ASSERT_EQ(activity.state(), BaseActivity::State::gamePlay);
    }
    void fall() {
        const int trial = activity.trial();
        raiseLadder(0);
        driver.waitUntil([&] { return activity.trial() > trial; }, 5s);
    }
};

TEST_F(ZidozAduDavireTest, ALadderPaysForItsWholeTilesAndTheNextRoofTakesItsPlace) {
    waitForInput();
    const Bridge& home = *game.bridges()[0];
    const Bridge& next = *game.bridges()[1];
    const int nextCols = next.cols();
    // The tip just onto the far edge of the next roof, so that nearly all of the ladder counts.
    const double length = Game::TILE_SIZE * (next.col() + next.cols() - home.col() - home.cols());
    raiseLadder(length);
    driver.waitUntil([this] { return activity.level() == 2; }, 10s);
    EXPECT_EQ(activity.score(), 10 * static_cast<int>(length / 64));

    waitForInput();
    EXPECT_EQ(game.bridges()[0]->col(), Game::HOME_COL);
    EXPECT_EQ(game.bridges()[0]->cols(), nextCols);
    EXPECT_GE(game.bridges().back()->col(), Game::HIDDEN_COL);
    EXPECT_NEAR(game.hero().x(), Game::TILE_SIZE * (Game::HOME_COL + nextCols), 1);
    EXPECT_THAT(game.passedBridges(), SizeIs(1)) << "the roof left behind, with its ladder, is still in view";
}

/// A point close to the edge, low on the wall, of the first building that the edge cuts, if one is.
std::optional<Point> cutByAnEdge(const Game& game, bool leftEdge) {
    for (const auto* row : {&game.bridges(), &game.passedBridges()}) {
        for (const Ptr<Bridge>& bridge : *row) {
            const double left = Game::TILE_SIZE * bridge->col();
            const double right = left + Game::TILE_SIZE * bridge->cols();
            const double edge = leftEdge ? 0 : stageRect().width;
            if (left < edge - 8 && right > edge + 8) {
                return Point{leftEdge ? 4 : stageRect().width - 4, stageRect().height - 8};
            }
        }
    }
    return std::nullopt;
}

// A building that the left edge cuts, one passed a crossing or two ago, takes a press on what shows of it, as
// any other building does: the ladder rises from the acrobat's roof, and the crossing goes on.
TEST_F(ZidozAduDavireTest, APressOnWhatShowsOfABuildingThatTheLeftEdgeCutsRaisesTheLadder) {
    for (int crossing = 0; crossing < 8; ++crossing) {
        waitForInput();
        const int level = activity.level();
        const double length = Player::ladderToNextRoof(game);
        if (const std::optional<Point> press = cutByAnEdge(game, true)) {
            driver.down(*press);
            ASSERT_TRUE(game.isGrowing()) << "pressed at " << press->x << ", " << press->y;
            const Bridge& home = *game.bridges().front();
            driver.waitUntil([&] { return home.ladderLength() >= length; });
            driver.up();
            driver.waitUntil([&] { return activity.level() == level + 1; }, 10s);
            return;
        }
        raiseLadder(length);
        driver.waitUntil([&] { return activity.level() == level + 1; }, 10s);
    }
    FAIL() << "no building met the left edge";
}

// So does one that the right edge cuts, in the first scene of the first seed that has one.
TEST(ZidozAduDavirePresses, APressOnWhatShowsOfABuildingThatTheRightEdgeCutsRaisesTheLadder) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Driver driver({.game = "ZidozAduDavire", .seed = seed});
        const auto& game = dynamic_cast<const Game&>(runningActivity().game());
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        driver.waitUntil([&] { return game.isPlaying() && game.takesTouches(); });
        const std::optional<Point> press = cutByAnEdge(game, false);
        if (!press) continue;
        driver.down(*press);
        EXPECT_TRUE(game.isGrowing()) << "seed " << seed;
        driver.up();
        return;
    }
    FAIL() << "no first scene had a building that the right edge cuts";
}

TEST_F(ZidozAduDavireTest, ATapFallsShortAndAPressOnTheSkyDoesNothing) {
    waitForInput();
    driver.tap(Point{640, 200});
    driver.wait(2s);
    EXPECT_FALSE(game.bridges()[0]->hasLadder());
    EXPECT_TRUE(game.isPlaying());

    raiseLadder(0);
    EXPECT_LE(game.bridges()[0]->ladderLength(), 8);
    driver.waitUntil([this] { return activity.trial() == 2; }, 5s);
    EXPECT_EQ(activity.score(), 0) << "a fall at no points leaves the score at 0";
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(ZidozAduDavireTest, APressWhileTheRowScrollsIsLetGoOfWithoutALadder) {
    raiseLadder(Player::ladderToNextRoof(game));
    driver.waitUntil([this] { return activity.level() == 2; }, 10s);
    driver.down(game.bridges()[1]->stageBounds().center());
    driver.waitUntil([this] { return game.isPlaying(); }, 3s);
    driver.wait(0.5s);
    driver.up();
    driver.wait(0.5s);
    EXPECT_FALSE(game.bridges()[0]->hasLadder());
    EXPECT_TRUE(game.isPlaying());
    EXPECT_EQ(activity.trial(), 1);
}

TEST_F(ZidozAduDavireTest, ThreeFallsEndThePlayWithTimeLeftAndAFallCostsTenPoints) {
    waitForInput();
    raiseLadder(Player::ladderToNextRoof(game));
    waitForInput();
    const int earned = activity.score();
    ASSERT_GE(earned, 10);
    fall();
    EXPECT_EQ(activity.score(), std::max(0, earned - 10));
    EXPECT_EQ(activity.level(), 1);
    EXPECT_FALSE(game.isPlaying()) << "the fresh scene waits a second";
    driver.wait(0.9s);
    EXPECT_FALSE(game.isPlaying());
    driver.wait(0.2s);
    EXPECT_TRUE(game.isPlaying());
    fall();
    fall();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_THAT(recordedScores(), ElementsAre(std::max(BaseActivity::PATIENCE_SCORE, earned - 30)));
    EXPECT_GT(activity.remainedTime(), 200);
}

// A fall takes the level back to 1, which the dashboard shows as the fresh scene takes presses, a second
// after the fall; until then it keeps the level that fell.
TEST_F(ZidozAduDavireTest, ALevelThatFallsShowsAsTheFreshSceneTakesPresses) {
    for (int level = 2; level <= 3; ++level) {
        waitForInput();
        raiseLadder(Player::ladderToNextRoof(game));
        driver.waitUntil([&] { return activity.level() == level; }, 10s);
    }
    waitForInput();
    const DashboardWatch watch(driver);
    const LevelWatch levels(driver);
    fall();
    waitForInput();
    driver.wait(0.5s);
    EXPECT_THAT(watch.readsOf("LEVEL"), ElementsAre("LEVEL  3", "LEVEL  1"));
    ASSERT_THAT(levels.changes(), SizeIs(1));
    EXPECT_TRUE(levels.changes().front().fell());
    EXPECT_THAT(levels.faults(), testing::IsEmpty());
    const std::optional<Seconds> fell = watch.levelReached(1);
    const std::optional<Seconds> shown = watch.firstShows("LEVEL  1");
    ASSERT_TRUE(fell && shown);
    EXPECT_NEAR((*shown - *fell).count(), 1.0, LevelWatch::SLACK.count());
}

TEST_F(ZidozAduDavireTest, AFallAfterTheTimeOutStartsNothingAndThePlayEndsOnce) {
    waitForInput();
    // A first fall, so that the second, after the time-out, would still leave a trial.
    fall();
    releaseBefore(TIME_OUT_LEAD, 0);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(activity.trial(), 2);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_THAT(recordedScores(), SizeIs(1));
}

TEST_F(ZidozAduDavireTest, ALandingAfterTheTimeOutPlaysOutButOpensNoInput) {
    // It lands just after the time-out, so that the roof would take presses again before the record.
    waitForInput();
    const double length = Player::ladderToNextRoof(game);
    releaseBefore(Bridge::LOWER_TIME + Game::TILE_MOVE_TIME * (length / Game::TILE_SIZE) - 0.1s, length);
    const int score = activity.score();
    const int level = activity.level();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; }, 5s);
    driver.waitUntil([&] { return activity.score() > score; }, 3s);
    driver.wait(1.8s);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_EQ(activity.level(), level) << "the level belongs to the play, which has ended";
}

// The title's street, at the play's own size, stands a tile above the quarter line: a building of the first
// kind two columns wide at x 256, whose long ladder lies across to the right, one of the second kind a column
// wide at 768 and one of the third two wide at 1024; a second later the acrobat, at half size, stands on the
// ladder at x 640.
TEST(ZidozAduDavireTitle, ItsStreetStandsAtThePlaysSizeAndTheAcrobatOnTheLadder) {
    struct Expected {
        double x;
        int type;
        int cols;
    };
    const std::vector<Expected> street{{256, 0, 2}, {768, 1, 1}, {1024, 2, 2}};
    inTitleAtEachHeight("ZidozAduDavire", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const double y0 = std::floor(height / 4) - 64;
        std::vector<const Bridge*> buildings;
        for (const Bridge* bridge : driver.findAll<Bridge>()) {
            if (picture.contains(*bridge)) buildings.push_back(bridge);
        }
        ASSERT_EQ(buildings.size(), street.size());
        for (std::size_t k = 0; k < street.size(); ++k) {
            SCOPED_TRACE(k);
            const Point origin = buildings[k]->toStage();
            EXPECT_NEAR(origin.x, street[k].x, 0.01);
            EXPECT_NEAR(origin.y, y0, 0.01);
            EXPECT_NEAR(buildings[k]->toStage({1, 0}).x - origin.x, 1, 1e-9);
            EXPECT_EQ(buildings[k]->type(), street[k].type);
            EXPECT_EQ(buildings[k]->cols(), street[k].cols);
            EXPECT_EQ(buildings[k]->hasLadder(), k == 0);
        }
        EXPECT_NEAR(buildings.front()->ladderLength(), 512, 0.01);
        driver.waitUntil([&] { return driver.findIn<Hero>(picture) != nullptr; }, 1.5s);
        const Hero& hero = *driver.findIn<Hero>(picture);
        EXPECT_NEAR(hero.toStage().x, 640, 0.01);
        EXPECT_NEAR(hero.toStage().y, y0, 0.01);
        EXPECT_NEAR(hero.toStage({1, 0}).x - hero.toStage().x, 0.5, 1e-9);
    });
}

}  // namespace
}  // namespace velko::zidozadudavire
