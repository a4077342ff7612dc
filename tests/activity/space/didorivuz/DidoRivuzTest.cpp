/*
 * Checks DidoRivuz from the dealing of patterns up to the running game, its title and its
 * tutorial. The pattern tests call the dealing functions directly, with no stage. The fixture's
 * tests share one started game and pick saucers through the driver, waiting for the next set to
 * settle before they pick again. The layout and title tests start a driver of their own for each
 * stage height, and the tutorial test plays the demo inside the instruction instead of the main
 * game.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "engine/ui/Button.h"

namespace velko::didorivuz {
namespace {

const std::vector<std::string> SHAPES{"a", "b", "c", "d", "e", "f"};

// Deals with seeds 1 to 60 at each of levels 1 to 10, 600 deals in all, and compares both decoys
// with the answer.
TEST(DidoRivuzPatterns, EachDecoyDiffersFromTheAnswerByOneItem) {
    for (int level = 1; level <= 10; ++level) {
        const LevelData data = levelData(level);
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            Random random(seed);
            const Problems problems = makeProblems(data, SHAPES, random);
            const Pattern& answer = problems.answer;
            if (data.cols == 2) {
                EXPECT_EQ(answer.size(), 3U);
            } else {
                EXPECT_GE(answer.size(), 5U);
                EXPECT_LE(answer.size(), 8U);
            }
            // Looks through the whole answer, the moved item's own old cell included, so a moved
            // item must land on a cell that the answer leaves empty.
            const auto cellTaken = [&answer](Cell cell) {
                return std::ranges::any_of(answer, [cell](const Item& item) { return item.cell == cell; });
            };
            int swaps = 0;
            int moves = 0;
            // Items are compared index by index, so a decoy has to keep the answer's order: the
            // same items in another order would count as several differences.
            for (std::size_t i = 0; i < answer.size(); ++i) {
                const Item& swapped = problems.swapped[i];
                if (swapped != answer[i]) {
                    ++swaps;
                    EXPECT_EQ(swapped.cell, answer[i].cell);
                    // A swapped item stays in its cell and must change its shape, its colour or
                    // both.
                    EXPECT_FALSE(swapped.shape == answer[i].shape && swapped.color == answer[i].color);
                }
                const Item& moved = problems.moved[i];
                if (moved != answer[i]) {
                    ++moves;
                    EXPECT_EQ(moved.shape, answer[i].shape);
                    EXPECT_FALSE(cellTaken(moved.cell));
                }
            }
            // Exactly one difference each: with none the decoy would be a second right answer, and
            // with two it would be easier to tell apart than the game means.
            EXPECT_EQ(swaps, 1) << "level " << level;
            EXPECT_EQ(moves, 1) << "level " << level;
        }
    }
}

// Levels 4 and 5 stand on either side of the start of spinning. Level 30 must give the same four
// colours as level 9 instead of running off the end of the table.
TEST(DidoRivuzPatterns, LevelsPastTheTableKeepItsLastRow) {
    EXPECT_EQ(levelData(1).cols, 2);
    EXPECT_FALSE(levelData(4).spinning);
    EXPECT_TRUE(levelData(5).spinning);
    EXPECT_EQ(levelData(9).colors, 4);
    EXPECT_EQ(levelData(30).colors, 4);
    EXPECT_EQ(levelData(30).cols, 3);
}

// Each test starts with play begun and the first set settled, so its body may pick at once.
class DidoRivuzTest : public GameFixture<Game> {
protected:
    DidoRivuzTest() : GameFixture({.game = "DidoRivuz"}) {
        player->startPlay();
        waitForASet();
    }

    // Waits for both signs that a set has arrived: it takes touches, and it stands exactly at the
    // middle of the stage, x = 640 on a stage 1280 wide. Call it after a scored pick and before
    // the next one.
    void waitForASet() {
        driver.waitUntil([this] {
            return game.playground().takesTouches() && game.playground().x() == stageRect().width / 2;
        });
    }
    // Gives the first wrong saucer of the present set and throws if there is none, as a reference
    // cannot be null. Ask again after each new set instead of keeping the result.
    const Saucer& decoy() const {
        for (const Ptr<Saucer>& saucer : game.playground().saucers()) {
            if (!saucer->isCorrect) return *saucer;
        }
        throw std::logic_error("no decoy");
    }
};

// The score runs 0, 10, 5, 0: a right pick adds 10 and each wrong one takes 5. The level goes from
// 1 to 2 with the right pick and stays at 2 through both wrong ones.
TEST_F(DidoRivuzTest, ARightPickScoresAndBringsTheNextLevelAWrongOneTheSameLevelAgain) {
    driver.tap(*Player::matching(game));
    EXPECT_EQ(activity.score(), 10);
    // The score is read straight after the tap, but the level only once the next set has settled.
    waitForASet();
    EXPECT_EQ(activity.level(), 2);
    driver.tap(decoy());
    EXPECT_EQ(activity.score(), 5);
    waitForASet();
    driver.tap(decoy());
    EXPECT_EQ(activity.score(), 0);
    waitForASet();
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(DidoRivuzTest, ATouchThatBeginsOnASaucerPicksItWhereverItEnds) {
    // The middle saucer takes no pick.
    driver.tap(game.playground().centre().stageBounds().center());
    EXPECT_TRUE(game.playground().isPlaying());
    const Saucer& saucer = *Player::matching(game);
    // The finger goes down on the matching saucer and comes up 20 units from the stage's left and
    // bottom edges, well away from it; the pick still scores.
    driver.down(saucer.stageBounds().center());
    driver.move({20, scaledHeight() - 20.0});
    driver.up();
    EXPECT_FALSE(game.playground().isPlaying());
    EXPECT_EQ(activity.score(), 10);
}

TEST_F(DidoRivuzTest, TheTrayStaysWhileOneSetLeavesAndTheNextComes) {
    const Image& tray = game.turntable();
    EXPECT_EQ(tray.position(), game.playground().position());
    driver.tap(*Player::matching(game));
    // Waits until the old set is wholly off the stage, the moment at which a tray that travelled
    // with it would be gone too.
    driver.waitUntil([this] { return !game.playground().stageBounds().intersects(stageRect()); });
    EXPECT_TRUE(tray.visible());
    EXPECT_EQ(tray.alpha(), 1);
    EXPECT_TRUE(stageRect().contains(tray.stageBounds().center()));
    EXPECT_FALSE(tray.takesTouches());
    waitForASet();
    EXPECT_EQ(tray.position(), game.playground().position());
}

TEST(DidoRivuzLayout, TheTrayAndItsSetLieWholeBelowTheDashboardAtEitherHeight) {
    for (const double height : {720, 960}) {
        Driver driver({.game = "DidoRivuz", .size = {1280, height}});
        // Needs the driver above, which starts the activity. The cast to a reference throws if
        // some other game is running.
        auto& game = dynamic_cast<Game&>(runningActivity().game());
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        // The position alone is enough here, since nothing is touched.
        driver.waitUntil([&game] { return game.playground().x() == stageRect().width / 2; });
        const Rect below = belowDashboard();
        const Rect tray = game.turntable().stageBounds();
        EXPECT_TRUE(below.contains(tray))
            << "the tray at " << tray.y << " to " << tray.bottom() << ", height " << height;
        // The tray lies within the free area and the set within the tray, so together the two
        // checks keep the set clear of the dashboard as well.
        EXPECT_TRUE(tray.contains(game.playground().stageBounds())) << "height " << height;
    }
}

// The title's board plays a set of level 2 at three quarters of its size, centred at seven tenths of the
// width on the band's top edge, with its tray under it.
TEST(DidoRivuzTitle, ItsBoardStandsAtThreeQuartersSizeOnTheBandsTopEdge) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "DidoRivuz", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const PlayGround*> boards;
        // Boards outside the title's picture are passed over, so the count below is of the title's
        // own.
        for (const PlayGround* board : driver.findAll<PlayGround>())
            if (picture.contains(*board)) boards.push_back(board);
        ASSERT_EQ(boards.size(), 1U) << height;
        const PlayGround& board = *boards.front();
        EXPECT_DOUBLE_EQ(board.scaleX(), 0.75) << height;
        // The board's position is in its parent's space, so the parent turns it into stage units.
        const Point at = board.parent()->toStage(board.position());
        // 896 is 0.7 × 1280. The height below is a quarter of the stage's: 180 on the short screen
        // and 240 on the tall one.
        EXPECT_NEAR(at.x, 896, 1e-6) << height;
        EXPECT_NEAR(at.y, std::floor(height / 4), 1e-6) << height;
        EXPECT_FALSE(board.takesTouches()) << height;
    }
}

TEST(DidoRivuzTutorial, AWrongPickDealsAgainAndARightOneLetsThePlayerOn) {
    Driver driver({.game = "DidoRivuz"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(1);
    auto& tutorial = *driver.find<BaseInstruction>();
    auto& demo = dynamic_cast<Game&>(tutorial.demo());
    // The demo must be ready before the first tap, or the wrong pick might not be taken.
    driver.waitUntil([&] { return demo.takesTouches() && demo.playground().isPlaying(); });
    for (const Ptr<Saucer>& saucer : demo.playground().saucers()) {
        if (saucer->isCorrect) continue;
        // Stops after one tap: a wrong pick deals a new set, so the loop must not go on through
        // the saucers.
        driver.tap(*saucer);
        break;
    }
    // A new set at once, still to be played, and no way on yet.
    EXPECT_TRUE(demo.playground().isPlaying());
    EXPECT_TRUE(demo.playground().takesTouches());
    EXPECT_FALSE(tutorial.nextArrow().visible());
    // The match is looked up afresh, because the wrong pick has changed the set.
    driver.tap(*Player::matching(demo));
    driver.wait(1.5s);
    EXPECT_TRUE(tutorial.nextArrow().visible());
    // The demo's board lies on its tray, shrunk with it.
    EXPECT_EQ(demo.turntable().position(), demo.playground().position());
    EXPECT_EQ(demo.turntable().scaleX(), demo.playground().scaleX());
    EXPECT_FALSE(demo.playground().isPlaying());
}

}  // namespace
}  // namespace velko::didorivuz
