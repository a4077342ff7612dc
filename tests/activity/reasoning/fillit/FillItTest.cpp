#include <algorithm>
#include <cmath>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"

namespace velko::fillit {
namespace {

using testing::ElementsAre;

TEST(FillItRules, EachBalloonCarriesTheFirstPigletOnItsLineAndOneThatMeetsNoneLoses) {
    // One row: a cannon aiming right with two balloons, a second cannon in its way, piglets in cells 2 and 4,
    // and a cannon at the far end aiming left with one balloon.
    const Volleys volleys(readLevel(R"({"rows": 1, "cols": 6, "traps": [[0,2], [0,4]],
                                       "cannons": [[0,0,3,2], [0,1,0,1], [0,5,1,1]]})"));
    const Volleys::State start = volleys.start();
    EXPECT_EQ(volleys.firstPiglet(start, {0, 0}, Aim::rightward), 0);
    const Volleys::State both = volleys.apply(start, 0);
    EXPECT_TRUE(volleys.isSolved(both));

    const Volleys::State farFirst = volleys.apply(start, 2);
    EXPECT_EQ(farFirst.piglets, 0b01u);
    EXPECT_FALSE(farFirst.lost);
    // Two balloons for the one piglet left: the second flies off.
    const Volleys::State tooMany = volleys.apply(farFirst, 0);
    EXPECT_TRUE(tooMany.lost);
    EXPECT_EQ(tooMany.piglets, 0u);
    EXPECT_FALSE(volleys.isSolved(tooMany));
    EXPECT_TRUE(volleys.moves(tooMany).empty());
    // The downward cannon meets nothing at once.
    EXPECT_TRUE(volleys.apply(start, 1).lost);
}

TEST(FillItRules, BoardsThatBreakTheRulesAreRefused) {
    for (const char* json : {
             R"({"rows": 1, "cols": 3, "traps": [[0,3]], "cannons": [[0,0,3,1]]})",
             R"({"rows": 1, "cols": 3, "traps": [[0,1]], "cannons": [[0,1,3,1]]})",
             R"({"rows": 1, "cols": 9, "traps": [[0,1]], "cannons": [[0,0,3,6]]})",
             R"({"rows": 1, "cols": 3, "traps": [[0,1]], "cannons": [[0,0,4,1]]})",
             R"({"rows": 1, "cols": 3, "traps": [], "cannons": [[0,0,3,1]]})",
         }) {
        EXPECT_THROW(readLevel(json), DataError) << json;
    }
}

/// Cannons to fire, one after another, of which the last loses a balloon; empty when no order loses.
std::vector<int> losingOrder(const Volleys& volleys, const Volleys::State& state) {
    for (const int cannon : volleys.moves(state)) {
        const Volleys::State next = volleys.apply(state, cannon);
        if (next.lost) return {cannon};
        if (std::vector<int> rest = losingOrder(volleys, next); !rest.empty()) {
            rest.insert(rest.begin(), cannon);
            return rest;
        }
    }
    return {};
}

class FillItTest : public GameFixture<Game> {
protected:
    explicit FillItTest(DriverOptions options = {.game = "FillIt"}) : GameFixture(std::move(options)) {
        player->startPlay();
    }

    void fire(int cannon) {
        driver.waitUntil([this] { return board.takesTouches(); });
        driver.tap(*board.cannons().at(cannon));
    }
    void winLevel() {
        driver.waitUntil([this] { return board.takesTouches(); });
        for (const int cannon : solve(board.volleys().level())) fire(cannon);
    }

    const PlayGround& board = game.playGround();
};

TEST_F(FillItTest, ShippedBoardsHaveABalloonForEachPigletAndLieBesideRetryBelowTheDashboard) {
    const auto levels = readLevels();
    ASSERT_EQ(levels.size(), 5u);
    std::vector<std::size_t> sizes;
    for (const auto& group : levels) sizes.push_back(group.size());
    EXPECT_THAT(sizes, ElementsAre(1, 6, 7, 7, 9));
    for (const auto& group : levels) {
        for (const Level& level : group) {
            int balloons = 0;
            for (const CannonSpot& cannon : level.cannons) balloons += cannon.balloons;
            EXPECT_EQ(balloons, std::ssize(level.traps));
            EXPECT_LE(level.cols, 8);
            EXPECT_LE(level.rows, 6);
        }
    }
    // The first board: one row of four cells, centred to the nearest cell.
    EXPECT_EQ(board.position(), (Point{480, 288}));
    EXPECT_LT(game.retryButton().stageBounds().right(), 288);
}

TEST_F(FillItTest, OneTapFiresTheWholeLoadAndTheLastPigletWinsTheLevel) {
    fire(0);
    EXPECT_FALSE(board.takesTouches());
    EXPECT_FALSE(game.retryButton().visible());
    driver.wait(0.8s);
    EXPECT_EQ(board.cannons().at(0)->balloons(), 2);
    EXPECT_EQ(activity.score(), 0);
    driver.waitForText("+50", 3s);
    EXPECT_EQ(activity.score(), 50);
    driver.waitUntil([this] { return board.takesTouches(); });
    EXPECT_EQ(activity.level(), 2);
    EXPECT_FALSE(game.retryButton().visible());
}

TEST_F(FillItTest, ALostBalloonCostsNothingOffersRetryAndTheLevelIsDrawnAgain) {
    winLevel();
    driver.waitUntil([this] { return activity.level() == 2 && board.takesTouches(); });
    const std::vector<int> order = losingOrder(board.volleys(), board.state());
    ASSERT_FALSE(order.empty());
    for (const int cannon : order) fire(cannon);
    driver.waitUntil([this] { return game.retryButton().visible(); }, 10s);
    EXPECT_TRUE(board.cannons().empty());
    EXPECT_EQ(activity.score(), 50);
    driver.wait(2.1s);
    EXPECT_TRUE(board.takesTouches());
    EXPECT_EQ(activity.level(), 2);
    EXPECT_TRUE(game.retryButton().visible());

    // Retry gives up the new board just as well, and the next one comes without it.
    driver.tap(game.retryButton());
    EXPECT_FALSE(game.retryButton().visible());
    EXPECT_FALSE(board.takesTouches());
    driver.wait(2.1s);
    EXPECT_TRUE(board.takesTouches());
    EXPECT_EQ(activity.score(), 50);
    EXPECT_FALSE(game.retryButton().visible());
}

TEST_F(FillItTest, AVolleyUnderWayAtTheEndScoresUntilThePlayIsRecordedAndNoFurther) {
    driver.waitUntil([this] { return activity.remainedTime() == 2; }, 180s);
    fire(0);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(50));

    player->startPlay();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 180s);
    driver.wait(0.5s);
    fire(0);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(BaseActivity::PATIENCE_SCORE, 50));

    player->startPlay();
    driver.wait(3.5s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    ASSERT_EQ(board.cannons().size(), 1u);
    EXPECT_EQ(board.cannons().front()->balloons(), 3);
    EXPECT_FALSE(board.isFiring());
    EXPECT_TRUE(board.takesTouches());
}

TEST_F(FillItTest, TheSecondsLeftAfterTheFifthLevelAreAddedOnceAndTheClockEmptied) {
    player->playUntil([this] { return activity.level() == NO_LEVELS; });
    winLevel();
    driver.waitForText("+50", 30s);
    const int seconds = activity.remainedTime();
    const int score = activity.score();
    ASSERT_GT(seconds, 0);
    driver.waitForText("+" + std::to_string(seconds), 1.1s);
    EXPECT_TRUE(driver.sees("TIME  0"));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(score));
}

class FillItTallTest : public FillItTest {
protected:
    FillItTallTest() : FillItTest({.game = "FillIt", .size = {1280, 960}}) {}
};

TEST_F(FillItTallTest, TheBoardKeepsToTheCellsOfTheGround) {
    EXPECT_EQ(board.position(), (Point{480, 384}));
    EXPECT_EQ(board.stageBounds().width, 4 * TILE_SIZE);
}

// The tutorial's demo is a play view like the play's own, at its own size from the top-left corner: its first
// board, a cannon and three piglets, lies on the ground's cells in the middle, as the play lays a board of
// four.
TEST(FillItTutorial, ItsDemoLaysItsFirstBoardOnTheGroundsCellsAsThePlayDoes) {
    expectTheDemoPlaced("FillIt", 1, [](double) { return Point{}; });
    inTutorialAtEachHeight("FillIt", 1, [&](Driver&, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Rect board = demo.playGround().stageBounds();
        EXPECT_EQ(board.x, 480);
        EXPECT_EQ(board.y, std::floor((std::ceil(height / TILE_SIZE) - 1) / 2) * TILE_SIZE);
    });
}

/// What a farm of the tutorial leaves bare besides a board: the tutorial's controls, the Retry button and the
/// band along the top.
std::vector<Bare> controlsBesideTheBoards(const BaseInstruction& tutorial, const Game& demo) {
    std::vector<Bare> bare = tutorialControls(tutorial);
    bare.push_back({"the Retry button", demo.retryButton().stageBounds()});
    bare.push_back({"the band along the top", {0, 0, stageRect().width, 96}});
    return bare;
}

/// A board, its fence with the cell a balloon flies to off its edge, and the rise of a carried piglet.
void addBoard(std::vector<Bare>& bare, const Rect& board) {
    const Rect flown = board.inflated(TILE_SIZE);
    bare.push_back({"a board, its fence and the balloons off it", flown});
    bare.push_back({"the piglets' rise", {board.x, flown.y - 2 * TILE_SIZE, board.width, 2 * TILE_SIZE}});
}

// The farm round the meadow's edges lies in the margins that every board leaves: none of its ink on the
// largest board a level lays, its fence, the cell a balloon flies to off the board's edge or the rise of a
// carried piglet; nor on the Retry button, the dashboard's band or the tutorial's controls. The play and the
// tutorial show the same play view, so the tutorial's first scene holds both, at each height.
TEST(FillItTutorial, TheFarmRoundTheMeadowKeepsClearOfEveryBoardAndControl) {
    inEachTutorialScene<Game>(
        "FillIt", {1},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double height) {
            const Image* farm = pictureIn(driver, demo, "farm_edge");
            ASSERT_NE(farm, nullptr);
            EXPECT_FALSE(farm->takesTouches());
            std::vector<Bare> bare = controlsBesideTheBoards(tutorial, demo);
            const int screenRows = static_cast<int>(std::ceil(height / TILE_SIZE));
            for (const std::vector<Level>& group : readLevels()) {
                for (const Level& level : group) {
                    addBoard(bare, {(14 - level.cols) / 2 * TILE_SIZE,
                                    std::max(0, (screenRows - level.rows) / 2) * TILE_SIZE,
                                    level.cols * TILE_SIZE, level.rows * TILE_SIZE});
                }
            }
            const std::vector<const Image*> scenery{farm};
            expectBare(scenery, bare);
        });
}

// The tutorial's own farm, the sheep pen and the hen house in the open meadow, is the demo's alone: the
// play's larger boards take that meadow. In every scene it lays none of its ink on the board the demo shows,
// its fence, the cell a balloon flies to off its edge or the rise of a carried piglet, nor on the Retry
// button, the band or the tutorial's controls.
TEST(FillItTutorial, ItsPenAndHenHouseKeepClearOfItsBoardAndControlsAndThePlayShowsNeither) {
    inEachTutorialScene<Game>(
        "FillIt", {1, 2, 3},
        [](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            const Image* farm = pictureIn(driver, demo, "tutorial_farm");
            ASSERT_NE(farm, nullptr);
            EXPECT_FALSE(farm->takesTouches());
            std::vector<Bare> bare = controlsBesideTheBoards(tutorial, demo);
            // The tutorial deals the first level, of which there is one board.
            ASSERT_EQ(readLevels().front().size(), 1U);
            const Level level = readLevels().front().front();
            const Point at = demo.playGround().position();
            addBoard(bare, {at.x, at.y, level.cols * TILE_SIZE, level.rows * TILE_SIZE});
            expectBare(*farm, bare);
        });
    inPlayAtEachHeight<Game>("FillIt", [](Driver& driver, Game&, double) {
        for (const Image* image : driver.findAll<Image>()) {
            EXPECT_FALSE(image->texture() == texture("tutorial_farm"))
                << "the tutorial's farm shows in the play";
        }
    });
}

// The meadow's ground lies under every board and every balloon's flight, and holds its footpath, its flowers
// and clover flat in the grass; the farm round its edges holds its barn, hay and beasts. Nowhere is either
// the blue of a trap's pool or of the blue cannon's balloons, so that no water lies on the meadow but where a
// piglet is to be saved.
TEST(FillItTutorial, TheMeadowAndItsFarmHoldNoWater) {
    inTutorialAtEachHeight("FillIt", 1, [](Driver&, const BaseInstruction&, double) {
        const std::vector<Color> water{0x5CC8F2, 0x2A8FD0, 0x3D9BF5};
        for (const char* picture : {"ground", "farm_edge", "tutorial_farm"}) {
            SCOPED_TRACE(picture);
            for (const int alike : pointsNear(texture(picture), water, 20)) EXPECT_EQ(alike, 0);
        }
    });
}

// The title's strip: five traps in a row, a piglet on each but the first, and the piglet with the balloons
// over the first; all on the screen, above the band.
TEST(FillItTitle, PutsAPigletOnEveryTrapButTheFirstAndTheBalloonsOverTheFirst) {
    const auto among = [](const Image& image, std::string_view prefix) {
        const std::vector<Texture> frames = textures(prefix);
        return std::ranges::find(frames, image.texture()) != frames.end();
    };
    const auto over = [](const Rect& piece, const Rect& trap) {
        return piece.center().x > trap.x && piece.center().x < trap.right();
    };
    inTitleAtEachHeight("FillIt", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<Rect> traps;
        std::vector<Rect> balloons;
        for (const Clip* clip : driver.findAll<Clip>()) {
            if (!picture.contains(*clip)) continue;
            if (among(*clip, "trap_")) traps.push_back(clip->stageBounds());
            if (among(*clip, "piglet_title")) balloons.push_back(clip->stageBounds());
        }
        std::vector<Rect> piglets;
        for (const Piglet* piglet : driver.findAll<Piglet>()) {
            if (picture.contains(*piglet)) piglets.push_back(piglet->stageBounds());
        }
        ASSERT_EQ(traps.size(), 5U);
        ASSERT_EQ(balloons.size(), 1U);
        ASSERT_EQ(piglets.size(), 4U);
        std::ranges::sort(traps, {}, &Rect::x);
        EXPECT_TRUE(over(balloons.front(), traps.front()));
        for (std::size_t trap = 1; trap < traps.size(); ++trap) {
            SCOPED_TRACE(trap);
            EXPECT_EQ(
                std::ranges::count_if(piglets, [&](const Rect& piglet) { return over(piglet, traps[trap]); }),
                1);
            EXPECT_LT(traps[trap - 1].right(), traps[trap].x);
        }
        for (const Rect& piece : {traps.front(), traps.back(), balloons.front()}) {
            EXPECT_TRUE(stageRect().contains(piece));
            EXPECT_LE(piece.bottom(), std::floor(height / 4) + 0.01);
        }
    });
}

// Each strip's farm lies under the row, in the strip above the band, and lays no ink on a trap, a piglet,
// the balloons or the back control's corner: what stands round the pools takes no piece's place.
TEST(FillItTitle, EachStripsFarmKeepsClearOfThePoolsTheBalloonsAndTheBackControl) {
    constexpr double ROOM = 2;
    inTitleAtEachHeight("FillIt", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Texture wanted = texture(height < 960 ? "title_farm_low" : "title_farm");
        const Image* farm = nullptr;
        std::vector<Rect> pieces{BaseDashBoard::backControlBox()};
        for (const Image* image : titlePieces<Image>(driver)) {
            if (image->texture() == wanted)
                farm = image;
            else if (image->texture() != texture("ground"))
                pieces.push_back(image->stageBounds());
        }
        for (const Piglet* piglet : driver.findAll<Piglet>()) {
            if (picture.contains(*piglet)) pieces.push_back(piglet->stageBounds());
        }
        ASSERT_NE(farm, nullptr);
        EXPECT_FALSE(farm->takesTouches());
        EXPECT_GE(farm->stageBounds().y, 0);
        EXPECT_LE(farm->stageBounds().bottom(), std::floor(stageRect().height / 4) + 0.01);
        EXPECT_GT(pieces.size(), 10U);
        for (const Rect& piece : pieces) {
            EXPECT_EQ(inkOver(*farm, piece.inflated(ROOM)), 0) << piece.x << ", " << piece.y;
        }
    });
}

}  // namespace
}  // namespace velko::fillit
