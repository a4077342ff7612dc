#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/common/Areas.h"
#include "engine/display/PixelBuffer.h"

#include <cmath>

namespace velko::impossibleline {
namespace {

constexpr double HEART_WIDTH = 72;

TEST(ImpossibleLineField, PlacesWallsAndSymbolsByTheRowsOfTheScreen) {
    const Level level{{5, 2, 1}, {5, 2, 1}, {{3, 9, 6, 1, 0}, {3, 9, 1, 6, 0}}};
    const Field field(level, 720, HEART_WIDTH);
    EXPECT_EQ(field.rows(), 10);
    EXPECT_EQ(field.start(), (Point{352, 416}));
    EXPECT_EQ(field.heart(), (Point{316, 416}));
    EXPECT_EQ(field.walls()[0].origin(), (Point{576, 128}));
    EXPECT_EQ(field.walls()[0].size(), (Size{64, 256}));
    // One row high stays one tile high.
    EXPECT_EQ(field.walls()[1].size(), (Size{384, 64}));
}

// A wall turned by 45 degrees is hit by its outline, not by the box around it.
TEST(ImpossibleLineField, ATurnedWallIsHitByItsOutline) {
    const Field field({{2, 2, 1}, {14, 2, 1}, {{0, 5, 4, 1, 45}}}, 1024, HEART_WIDTH);
    const Wall& wall = field.walls()[0];
    const Point box = wall.origin();
    const Size size = wall.boundingSize();
    EXPECT_NEAR(size.width, (64 + 4 * 64 * 14.0 / 15 + 0) / std::sqrt(2.0), 64);
    EXPECT_TRUE(wall.contains(box + Point{size.width / 2, size.height / 2}));
    EXPECT_FALSE(wall.contains(box + Point{4, 4}));
    EXPECT_FALSE(wall.contains(box + Point{size.width - 4, size.height - 4}));
}

// Only the points of a quick stroke may lie either side of a thin wall; the stroke between them is caught,
// at the first place inside.
TEST(ImpossibleLineField, AStrokeAcrossAWallIsCaughtBetweenItsPoints) {
    const Field field({{2, 2, 1}, {14, 2, 1}, {{0, 8, 15, 1, 0}}}, 720, HEART_WIDTH);
    const std::vector<Point> jump{
        field.start(), {500, field.start().y}, {600, field.start().y}, field.heart()};
    const std::optional<Field::Hit> hit = field.firstHit(jump);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->wall, 0);
    EXPECT_NEAR(hit->at.x, 512, 2);
    EXPECT_TRUE(field.reachesHeart(jump));
    EXPECT_FALSE(field.firstHit({field.start(), {500, 300}}));
}

// Every shipped field, on every screen from 8 to 14 rows high, leaves the start and the heart clear with a
// corridor between them that keeps a finger's width from every wall.
TEST(ImpossibleLineLevels, EveryFieldHasAWayAtEveryHeight) {
    Driver driver({.game = "ImpossibleLine"});
    const std::vector<Level> levels = readLevels();
    ASSERT_EQ(levels.size(), 12u);
    const std::vector<std::size_t> walls{0, 1, 2, 4, 2, 3, 3, 3, 3, 2, 3, 4};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].walls.size(), walls[i]) << "level " << i + 1;
        for (int rows = 8; rows <= 14; ++rows) {
            const Field field(levels[i], static_cast<int>(Field::TOP) + rows * 64, HEART_WIDTH);
            EXPECT_FALSE(field.blocked(field.start(), 32)) << "level " << i + 1 << " rows " << rows;
            EXPECT_FALSE(field.blocked(field.heart(), 32)) << "level " << i + 1 << " rows " << rows;
            EXPECT_TRUE(field.route()) << "level " << i + 1 << " rows " << rows;
            // The heart is no nearer than across half the screen: a line is never trivial.
            EXPECT_GT(field.heart().x - field.start().x, 400) << "level " << i + 1;
        }
    }
}

// The cupid stands right on top of the start symbol. Only where that would reach under the dashboard, on the
// top row of a short screen, does it sink onto the symbol's rim, and never so far that it hides the symbol's
// middle, where every line begins.
TEST(ImpossibleLineCupid, StandsOnTheStartSymbolBelowTheDashboard) {
    inPlayAtEachHeight<Game>("ImpossibleLine", [](Driver&, Game& game, double height) {
        int sunk = 0;
        for (int level = 1; level <= 12; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            game.prepare(level);
            const Rect symbol = game.startSymbol().stageBounds();
            const Rect cupid = game.cupid().stageBounds();
            EXPECT_NEAR(cupid.center().x, symbol.center().x, 0.5);
            EXPECT_GE(cupid.y, belowDashboard().y);
            EXPECT_LT(cupid.bottom(), symbol.center().y);
            if (symbol.y - cupid.height >= belowDashboard().y) {
                EXPECT_NEAR(cupid.bottom(), symbol.y, 1);
            } else {
                EXPECT_NEAR(cupid.y, belowDashboard().y, 1);
                ++sunk;
            }
        }
        // Only the short screen's top row makes it sink.
        EXPECT_EQ(sunk > 0, height == 720);
    });
}

// The heart is the one place every line must reach: on every field, at both heights, the sky behind it is
// never of the heart's own red, as a roof would be.
TEST(ImpossibleLineHeart, StandsOutFromTheSkyOnEveryField) {
    inPlayAtEachHeight<Game>("ImpossibleLine", [](Driver& driver, Game& game, double) {
        const Texture bg = texture("bg");
        const Image* sky = pictureIn(driver, engine().stage(), "bg");
        ASSERT_NE(sky, nullptr);
        const PixelBuffer ground(bg);
        const Rect skyBox = sky->stageBounds();
        const PixelBuffer heart(textures("heart_").at(0));
        for (int level = 1; level <= 12; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            game.prepare(level);
            const Rect box = game.heart().stageBounds();
            int opaque = 0;
            int alike = 0;
            for (int y = 0; y < heart.height(); ++y) {
                for (int x = 0; x < heart.width(); ++x) {
                    const Shade own = heart.get(x, y);
                    if (own.alpha < 0.5) continue;
                    const Point at{box.x + (x + 0.5) * box.width / heart.width(),
                                   box.y + (y + 0.5) * box.height / heart.height()};
                    const Shade behind =
                        ground.get(static_cast<int>((at.x - skyBox.x) * ground.width() / skyBox.width),
                                   static_cast<int>((at.y - skyBox.y) * ground.height() / skyBox.height));
                    double apart = 0;
                    for (const int shift : {16, 8, 0}) {
                        apart += std::pow(
                            double((own.color >> shift) & 0xFF) - double((behind.color >> shift) & 0xFF), 2);
                    }
                    ++opaque;
                    alike += std::sqrt(apart) < 100;
                }
            }
            ASSERT_GT(opaque, 0);
            EXPECT_LT(double(alike) / opaque, 0.05);
        }
    });
}

class ImpossibleLineTest : public GameFixture<Game> {
protected:
    ImpossibleLineTest() : GameFixture({.game = "ImpossibleLine"}) { player->startPlay(); }

    void waitForTouches() {
        driver.waitUntil([this] { return game.takesTouches() && game.startSymbol().visible(); });
    }
    void draw(const std::vector<Point>& line) { drawLine(driver, game, line); }
};

TEST_F(ImpossibleLineTest, ATapWithoutALineFailsAndTheSameLevelComesBack) {
    waitForTouches();
    driver.tap(Point{640, 300});
    EXPECT_FALSE(game.takesTouches());
    driver.wait(1.05s);
    EXPECT_FALSE(game.startSymbol().visible());
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    waitForTouches();
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(ImpossibleLineTest, ALineToTheHeartWinsAndTheClockRunsOn) {
    waitForTouches();
    const std::vector<Point> line = *game.field().route();
    draw(line);
    driver.wait(1.05s);
    EXPECT_EQ(activity.score(), 25);
    EXPECT_EQ(activity.level(), 2);
    const int left = activity.remainedTime();
    waitForTouches();
    EXPECT_LT(activity.remainedTime(), left);
    EXPECT_EQ(game.obstacles().size(), 1u);
}

// The walls hide while the finger is down; a line through one fails with a mark where it first ran in.
TEST_F(ImpossibleLineTest, ALineIntoAHiddenWallFailsWithAMark) {
    player->playUntil([this] { return activity.level() == 2; });
    waitForTouches();
    const Obstacle& wall = *game.obstacles().front();
    const Point middle = wall.stageBounds().center();
    const std::vector<Point> line{
        game.field().start(), {middle.x, game.field().start().y}, game.field().heart()};
    std::vector<Point> way = fingerWay(game, line);
    driver.down(way[0]);
    driver.move(way[1]);
    driver.wait(0.5s);
    EXPECT_EQ(wall.alpha(), 0);
    driver.move(way[2]);
    driver.up();
    driver.wait(0.5s);
    EXPECT_EQ(wall.alpha(), 1);
    driver.wait(0.55s);
    EXPECT_EQ(activity.score(), 20);
    EXPECT_EQ(activity.level(), 2);
}

// A line still being drawn when the time runs out is judged after the end: it brings nothing, and the
// replay starts on a clean field.
TEST_F(ImpossibleLineTest, ALineAtTheTimeOutCountsForNothingAndIsGoneOnReplay) {
    waitForTouches();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 200s);
    waitForTouches();
    const std::vector<Point> way = fingerWay(game, *game.field().route());
    driver.down(way[0]);
    for (std::size_t i = 1; i < way.size() / 2; ++i) driver.move(way[i]);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    driver.up();
    driver.wait(2s);
    EXPECT_EQ(recordedScores(), std::vector<int>{5});
    player->startPlay();
    EXPECT_TRUE(game.line().empty());
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(ImpossibleLineTest, WinningTheLastLevelPaysTheSecondsLeftAndEmptiesTheClock) {
    player->playUntil([this] { return activity.level() == 12; });
    waitForTouches();
    const int before = activity.score();
    draw(*game.field().route());
    driver.wait(1.05s);
    const int left = activity.remainedTime();
    EXPECT_GT(left, 0);
    EXPECT_EQ(activity.score(), before + 25 + left);
    driver.wait(0.5s);
    EXPECT_EQ(activity.remainedTime(), left);
    driver.wait(0.5s);
    EXPECT_EQ(activity.remainedTime(), 0);
    EXPECT_EQ(activity.level(), 12);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(recordedScores().size(), 1u);
}

}  // namespace
}  // namespace velko::impossibleline
