/*
 * Tests ZaviDarid in two ways: on bare Waterworks objects stepped frame by frame without a screen,
 * and in the running game through touches. The bare tests share draw() and pour(), and strokes go
 * in before the faucet opens. The level tests take the strokes of winningStrokes() and run at
 * design heights 720 and 960, so a change to a level, its strokes or the water shows up there. The
 * remaining tests cover retries, the drawing of the water, the title and the tutorial's demo.
 */
#include "activity/imagination/zavidarid/Game.h"

#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

namespace velko::zavidarid {
namespace {

// In world units, with the faucet straight above the cup.
constexpr Site MIDDLE{.height = 360, .faucetX = 320, .cupX = 320};

std::string place(const Rect& box) {
    return testing::PrintToString(std::tuple(box.x, box.y, box.width, box.height));
}

// Ignores what extendStroke() answers, so a stroke that ends early in stone or at the cup simply
// stays shorter. The route needs at least one point.
void draw(Waterworks& works, const Route& stroke) {
    works.beginStroke(stroke.front());
    for (std::size_t i = 1; i < stroke.size(); ++i) works.extendStroke(stroke[i]);
    works.endStroke();
}

/// Lets the water settle, opens the faucet, and tells whether the cup fills.
bool pour(Waterworks& works) {
    // Two seconds for the water to come to rest behind the closed faucet. Then it has at most
    // eight seconds to fill the cup, and the loop stops at the first frame that finds it full.
    for (int frame = 0; frame < 2 * FRAME_RATE; ++frame) works.step();
    works.open();
    for (int frame = 0; frame < 8 * FRAME_RATE && !works.isFilled(); ++frame) works.step();
    return works.isFilled();
}

// A tile is 80 units wide, and a free block or a kinetic is placed by its centre: tile position
// (3.5, 1.2) becomes (280, 96).
TEST(ZaviDaridLevel, TilesBecomeWorldUnits) {
    const Level level = Level::parse(Json::parse(R"({"faucet": [3, 4], "cup": [5, 5],
        "blocks": [["cup", "right", 0], ["faucet", "left", 90], [3.5, 1.2, 20]],
        "impassibles": [[4.5, 4.5], [1, 8, 4, 4]], "polygons": [[[3, 2], [0, 0], [80, 30], [0, 120]]],
        "kinetics": [["rect", 4, 1, 3, 0.25], ["cloud", 1, 1], ["ball", 3.5, 0.5, 48]]})"),
                                     360);

    EXPECT_EQ(std::pair(level.faucet.left, level.faucet.right), std::pair(160, 320));
    EXPECT_EQ(std::pair(level.cup.left, level.cup.right), std::pair(320, 320));
    EXPECT_EQ(MIDDLE.centerOf(level.blocks.at(0)), Point(320 + 48 + 48, 240 - 4));
    EXPECT_EQ(MIDDLE.centerOf(level.blocks.at(1)), Point(320 - 4, 48));
    EXPECT_EQ(MIDDLE.centerOf(level.blocks.at(2)), Point(280, 96));
    // Tiles count from 1 here, and both ends belong to the range: columns 1 to 8 run from 0 to
    // 640. Each box is one unit larger than its tiles, hence 641, and without rows it takes the
    // full height.
    EXPECT_THAT(level.impassibles, testing::ElementsAre(Rect(280, 0, 81, 361), Rect(0, 120, 641, 41)));
    // The first pair is the origin in tiles and the others are offsets in units: (3, 2) gives
    // (240, 160), and adding (80, 30) gives (320, 190).
    EXPECT_EQ(level.polygons.at(0).at(1), Point(320, 190));
    // The cloud is left out, so the ball follows the rectangle directly.
    ASSERT_EQ(level.kinetics.size(), 2);
    // Centred on (320, 80) and 3 by 0.25 tiles in size, that is 240 by 20, so its corner is (320 -
    // 120, 80 - 10).
    EXPECT_EQ(level.kinetics[0].box, Rect(200, 70, 240, 20));
    EXPECT_EQ(level.kinetics[1].box, Rect(232, -8, 96, 96));
    EXPECT_THROW(Level::parse(Json::parse(R"({"faucet": [1, 1]})"), 360), DataError);
}

TEST(ZaviDaridWaterworks, TheCupIsFullFromSixtyOneWetPoints) {
    // Each of these lies on the test line, between two of its points, and wets twelve.
    std::vector<Point> drops;
    // A spacing of 12 lays the wet stretches end to end without overlap, so five drops wet 60
    // points, one too few. The sixth stands beyond the last stretch and lower, and needs to add
    // only one.
    for (int i = 0; i < 5; ++i) drops.emplace_back(16.5 + 12 * i, 16);
    EXPECT_FALSE(reachesBrim(drops, {{}, CUP_SIZE}));
    drops.emplace_back(80, 22);
    EXPECT_TRUE(reachesBrim(drops, {{}, CUP_SIZE}));
}

TEST(ZaviDaridWaterworks, ACupThatHoldsAllItCanCountsAndOneThatMissesDoesNot) {
    // One straight stroke from beside the faucet towards the cup; the water that stays fills the cup or not.
    struct Case {
        int faucetX, cupX;
        bool fills;
    };
    // The first entry names Case so that the type of the list can be deduced; the others can then
    // be plain braces.
    for (const auto [faucetX, cupX, fills] :
         {Case{232, 380, true}, {280, 412, true}, {304, 444, true}, {312, 460, true}, {200, 388, false}}) {
        Waterworks works({}, {.height = 360, .faucetX = faucetX, .cupX = cupX});
        draw(works, {{faucetX - 50.0, 110}, {cupX - 20.0, 210}});
        for (int frame = 0; frame < 2 * FRAME_RATE; ++frame) works.step();
        works.open();
        // Up to 15 seconds instead of the eight that pour() allows, so a cup that fills slowly
        // still counts.
        for (int frame = 0; frame < 15 * FRAME_RATE && !works.isFilled(); ++frame) works.step();
        EXPECT_EQ(works.isFilled(), fills) << "faucet " << faucetX << ", cup " << cupX;
    }
}

TEST(ZaviDaridWaterworks, WaterNeitherLeaksNorJamsAndAThinLineHoldsItAll) {
    Waterworks works({}, MIDDLE);
    // A basin under the faucet, with walls at 200 and 440 and its floor at 230.
    draw(works, {{200, 0}, {200, 200}, {260, 230}, {380, 230}, {440, 200}, {440, 0}});
    for (int frame = 0; frame < 2 * FRAME_RATE; ++frame) works.step();
    // With the faucet closed, all the water stays in a column 36 wide around the faucet's 320 and
    // above the top edge.
    for (const Point drop : works.drops()) ASSERT_TRUE(Rect(302, -700, 36, 700).contains(drop));

    // The basin catches everything before the cup, so not filling it is the right result. The
    // count then shows that no drop was lost, and the box that none got through the line or piled
    // up above 100.
    EXPECT_FALSE(pour(works));
    EXPECT_EQ(works.drops().size(), NUM_OF_PARTICLES);
    for (const Point drop : works.drops()) ASSERT_TRUE(Rect(200, 100, 240, 130).contains(drop));
}

TEST(ZaviDaridWaterworks, AStrokeEndsInStoneAndBeforeTheCup) {
    Waterworks works({.impassibles = {{100, 0, 80, 360}}}, MIDDLE);
    works.beginStroke({170, 50});
    EXPECT_TRUE(works.extendStroke({190, 50})) << "it may begin in stone";
    // The stone spans 100 to 180, so this point goes back into it. It is still accepted but ends
    // the stroke, and the next one is refused although it lies outside.
    EXPECT_TRUE(works.extendStroke({175, 60}));
    EXPECT_FALSE(works.extendStroke({190, 70}));

    works.beginStroke({320, 200});
    // Here the very point that reaches the cup is refused. The stroke is over from then on, even
    // for a point well above the cup.
    EXPECT_FALSE(works.extendStroke({320, 241}));
    EXPECT_FALSE(works.extendStroke({320, 100}));
}

/// The parameter is the design height.
class ZaviDaridLevels : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    ZaviDaridLevels() : GameFixture({.game = "ZaviDarid", .size = {1280, GetParam()}}) {}
};

TEST_P(ZaviDaridLevels, AreWonByTheirStrokesWhereverFaucetAndCupStand) {
    // The set drops duplicates, so a place that is fixed is tried once: 160 to 320 gives two
    // values, 320 to 320 only one.
    const auto ends = [](Span span) { return std::set{span.left, span.right}; };
    // Counts from 1, as winningStrokes() takes off one when it looks up the level.
    for (int number = 1; const Level& level : game.levels()) {
        for (const int faucetX : ends(level.faucet)) {
            for (const int cupX : ends(level.cup)) {
                // The design height is in stage units, while a Site needs world units.
                Waterworks works(level, {GetParam() / CANVAS_SCALE, faucetX, cupX});
                for (const Route& stroke : winningStrokes(number, works.site())) draw(works, stroke);
                EXPECT_TRUE(pour(works)) << "level " << number << ", faucet " << faucetX << ", cup " << cupX;
            }
        }
        ++number;
    }
}

TEST_P(ZaviDaridLevels, AreAllWonByTouchesAndTheTimeLeftIsAdded) {
    player->playToTheEnd();
    EXPECT_GT(activity.remainedTime(), 0);
    // Ten levels at 50 points each, plus what is left of the time: 30 left would make 530. A
    // single retry would cost 5 and break the sum, so this also shows that each level is won at
    // the first try.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(10 * 50 + activity.remainedTime()));
}

TEST_P(ZaviDaridLevels, LieBelowTheDashboardAndLetEveryWinningStrokeBegin) {
    player->startPlay();
    const Rect area = belowDashboard().inflated(1);
    for (int number = 1; number <= std::ssize(game.levels()); ++number) {
        const Level& level = game.levels()[number - 1];
        // The faucet and the cup can stand elsewhere after each prepare(), so several deals sample
        // their ranges. init() has to follow, as it builds the board for the site just prepared.
        for (int deal = 0; deal < 6; ++deal) {
            game.prepare(number);
            game.init(number);
            SCOPED_TRACE(testing::Message()
                         << "level " << number << ", faucet " << game.waterworks().site().faucetX << ", cup "
                         << game.waterworks().site().cupX);
            // Its pipe leads up behind the dashboard; it takes no touches.
            for (const auto& part : game.faucet().children()) {
                if (!part->touchable()) continue;
                EXPECT_TRUE(area.contains(part->stageBounds())) << place(part->stageBounds());
            }
            for (const Kinetic& kinetic : level.kinetics) {
                const Rect box = Rect::between(game.onStage(kinetic.box.origin()),
                                               game.onStage(kinetic.box.at(BOTTOM_RIGHT)));
                EXPECT_TRUE(area.contains(box)) << place(box);
            }
            // A stroke that begins on a piece draws nothing. The drawing surface is the one plain quad.
            for (const Route& stroke : winningStrokes(number, game.waterworks().site())) {
                // The first point must hit the drawing surface itself. Comparing typeid rules out
                // classes derived from Quad, and the null check comes first because typeid on a
                // null pointer's target throws.
                const Node* hit = engine().stage().hitTest(game.onStage(stroke.front()));
                EXPECT_TRUE(hit && typeid(*hit) == typeid(Quad) && game.contains(*hit))
                    << "at " << stroke.front().x << ", " << stroke.front().y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ZaviDaridLevels, testing::Values(720, 960));

class ZaviDaridTest : public GameFixture<Game> {
protected:
    ZaviDaridTest() : GameFixture({.game = "ZaviDarid"}) { player->startPlay(); }

    // Both waits are needed: the old board may still be in play when this is called, and the
    // second wait alone would then return at once.
    void waitForTheNextBoard() {
        driver.waitUntil([this] { return !game.isPlaying(); });
        driver.waitUntil([this] { return game.isPlaying(); });
    }
};

TEST_F(ZaviDaridTest, RetryCostsFivePointsAndBuildsTheSameLevelAnew) {
    solve(driver, game);
    waitForTheNextBoard();
    // Opens the faucet of level 2 with no stroke drawn, so the water runs past the cup.
    driver.tap(game.faucet());
    driver.wait(5s);
    EXPECT_TRUE(game.takesTouches()) << "spilt water does not end the level";

    driver.tap(game.retryButton());
    waitForTheNextBoard();
    EXPECT_FALSE(game.waterworks().isOpen());
    EXPECT_TRUE(driver.sees("LEVEL  2 / 10"));
    // The 50 points of the first level less 5 for the retry.
    EXPECT_EQ(activity.score(), 45);
}

TEST_F(ZaviDaridTest, ARetryInTheLastSecondStillCountsButBuildsNoBoard) {
    solve(driver, game);
    // Level 2 is left untouched while the clock runs down, so the retry is the only thing that
    // changes the score of 50.
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 180s);
    driver.tap(game.retryButton());
    player->playToTheEnd();
    EXPECT_FALSE(game.isPlaying());
    EXPECT_THAT(recordedScores(), testing::ElementsAre(45));
}

TEST_F(ZaviDaridTest, AnObstacleThatHangsOverTheFaucetLeavesItWithinReach) {
    // On the sixth level a beach ball hangs over the right end of the faucet's range.
    constexpr int BALL_LEFT = 232;
    // Prepares the level repeatedly until the faucet stands under the ball. The limit of 200 makes
    // bad luck fail at the assertion below instead of looping forever.
    for (int deal = 0; deal < 200 && game.waterworks().site().faucetX < BALL_LEFT; ++deal) game.prepare(6);
    ASSERT_GE(game.waterworks().site().faucetX, BALL_LEFT);
    game.init(6);
    driver.tap(game.faucet());
    EXPECT_TRUE(game.waterworks().isOpen());
}

TEST_F(ZaviDaridTest, NeighbouringDropsShowAsOneBodyOfWater) {
    const auto layer = make<WaterLayer>(100);
    // The first two drops are 16 apart and must join at their middle, 108, while the lone one at
    // 300 must not reach 310. The last two sit at the corners, where part of a drop falls outside
    // the layer.
    layer->show({{100, 50}, {116, 50}, {300, 50}, {0, 0}, {639, 99}});
    EXPECT_TRUE(layer->buffer().covers(108, 50));
    EXPECT_TRUE(layer->buffer().covers(300, 50));
    EXPECT_FALSE(layer->buffer().covers(310, 50));
    layer->show({{300, 50}});
    // show() replaces the earlier picture, so nothing remains where the first two drops had
    // joined.
    EXPECT_FALSE(layer->buffer().covers(108, 50));

    // Its edge fades out across a pixel in every row, rather than stepping from opaque to nothing.
    for (int y = 46; y <= 54; ++y) {
        std::vector<double> alphas;
        // Walks right from the middle of the drop to its edge. The values may stay level or fall
        // but never rise, and at least one must lie strictly between clear and opaque.
        for (int x = 300; layer->buffer().covers(x, y); ++x)
            alphas.push_back(layer->buffer().get(x, y).alpha);
        ASSERT_FALSE(alphas.empty());
        EXPECT_EQ(alphas.front(), 1);
        EXPECT_TRUE(std::ranges::is_sorted(alphas, std::greater{})) << "row " << y;
        EXPECT_TRUE(std::ranges::any_of(alphas, [](double alpha) { return alpha > 0.05 && alpha < 0.95; }))
            << "row " << y;
    }
}

}  // namespace
}  // namespace velko::zavidarid

namespace velko::zavidarid {
namespace {

// The title's desert things stand in name order at their own size, each in the middle of its equal share of
// the full width, their bottoms on the quarter line.
TEST(ZaviDaridTitle, TheDesertsThingsStandInEqualSlotsOnTheQuarterLine) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "ZaviDarid", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const std::vector<Texture> items = textures("desert_item");
        ASSERT_FALSE(items.empty());
        std::vector<const Image*> row;
        for (const Image* image : driver.findAll<Image>()) {
            // Takes every image in the picture without looking at its texture, so an extra one
            // would already fail the count below.
            if (picture.contains(*image)) row.push_back(image);
        }
        ASSERT_EQ(row.size(), items.size()) << height;
        std::ranges::sort(row, {}, [](const Image* image) { return image->stageBounds().x; });
        // The slot is rounded down to a whole unit, so a few units may stay free at the right:
        // seven items would get 182 each, with centres at 91, 273 and so on.
        const double slot = std::floor(1280.0 / static_cast<double>(items.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Rect shown = row[i]->stageBounds();
            EXPECT_EQ(row[i]->texture(), items[i]) << height << " item " << i;
            EXPECT_NEAR(shown.center().x, slot * (static_cast<double>(i) + 0.5), 1e-6)
                << height << " item " << i;
            EXPECT_NEAR(shown.bottom(), std::floor(height / 4), 1e-6) << height << " item " << i;
            EXPECT_NEAR(shown.width, items[i].size().width, 1e-6) << height << " item " << i;
        }
    }
}

// The tutorial's demo is a second play view prepared for level 1, at its own size from the screen's corner,
// so its faucet, ice and cup stand where the play lays them; the band lies over the top of the scene.
TEST(ZaviDaridTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    expectTheDemoPlaced("ZaviDarid", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::zavidarid
