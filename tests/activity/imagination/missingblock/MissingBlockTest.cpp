/*
 * Checks MissingBlock from the dealing of cells up to the running game, its title and its
 * tutorial. A deal names the cells covered on the photo, in the order they are asked for, and the
 * candidates among which their squares are found. The fixture starts a play and offers picks that
 * first wait until the game is playing, so that tests can chain them. The scores expected in play
 * rest on 10 points for a cover, 10 times the level for a cleared level and 5 off for a wrong
 * pick.
 */
#include "activity/imagination/missingblock/Game.h"

#include <numeric>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::missingblock {
namespace {

using testing::ElementsAre;

TEST(MissingBlockShuffle, TheRoundedWalkMixesYetMayLeaveAnElementInItsPlace) {
    Random random(5);
    int stayed = 0;
    for (int run = 0; run < 200; ++run) {
        std::vector<int> items(8);
        std::iota(items.begin(), items.end(), 0);
        shuffleRounded(items, random);
        EXPECT_EQ(std::set(items.begin(), items.end()).size(), 8);
        // Only the last element is watched: in 200 runs it must keep its place at least once and
        // at most 99 times. An even shuffle of eight would leave it there about 25 times.
        if (items.back() == 7) ++stayed;
    }
    EXPECT_GT(stayed, 0);
    EXPECT_LT(stayed, 100);
}

TEST(MissingBlockDealer, EachLevelGoesOnThroughItsOwnListOfCells) {
    Random random(11);
    Dealer dealer(random);
    for (int level = 1; level <= MAX_LEVELS; ++level) {
        std::vector<int> seen;
        for (int board = 0; board < 8; ++board) {
            const Deal deal = dealer.next(level, random);
            ASSERT_EQ(std::ssize(deal.covered), level);
            ASSERT_EQ(std::ssize(deal.candidates), 2 * level);
            // Sorted in a copy, since the search needs order and the check of the slots below
            // needs the candidates as dealt.
            std::vector<int> drawn = deal.candidates;
            std::ranges::sort(drawn);
            for (const int cell : deal.covered) EXPECT_TRUE(std::ranges::binary_search(drawn, cell));
            EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), drawn.size());
            // The covered cells come first among those drawn, so none of them keeps its slot.
            for (int i = 0; i < level; ++i) EXPECT_NE(deal.candidates[i], deal.covered[i]);
            // The cells are gathered over all eight boards: at level 3 they are 8 × 6 = 48, three
            // rounds of a list of 16.
            seen.insert(seen.end(), deal.candidates.begin(), deal.candidates.end());
        }
        // Eight boards of 2L cells go round the list L times.
        for (int cell = 0; cell < NO_CELLS; ++cell) EXPECT_EQ(std::ranges::count(seen, cell), level) << level;
    }
}

TEST(MissingBlockDealer, AtTheFirstLevelTheRightSquareStandsOnTheRight) {
    Random random(2);
    Dealer dealer(random);
    for (int board = 0; board < 20; ++board) {
        const Deal deal = dealer.next(1, random);
        // Two squares are on offer and the covered one may not keep the first slot, which leaves
        // only the second.
        EXPECT_EQ(deal.candidates[1], deal.covered[0]);
    }
}

/// The mean difference of two squares of a photo, on a scale to 255.
double difference(const Texture& photo, int first, int second) {
    const Pixels& pixels = photo.bitmap()->pixels();
    // The photo may be a part of a larger bitmap and at another resolution, so a cell's corner is
    // scaled to bitmap pixels and moved to where the photo begins there.
    const double scale = photo.pixels().width / photo.width();
    const auto corner = [&](int cell) {
        return photo.pixels().origin() +
               Point{cellOf(cell).col * BLOCK_SIZE, cellOf(cell).row * BLOCK_SIZE} * scale;
    };
    const Point a = corner(first), b = corner(second);
    const int side = static_cast<int>(BLOCK_SIZE * scale);
    double sum = 0;
    for (int v = 0; v < side; ++v) {
        for (int u = 0; u < side; ++u) {
            const Rgba& p = pixels.at(static_cast<int>(a.x) + u, static_cast<int>(a.y) + v);
            const Rgba& q = pixels.at(static_cast<int>(b.x) + u, static_cast<int>(b.y) + v);
            sum += std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue);
        }
    }
    // Divided by the pixels of the square and by the three colour channels, the sum becomes a mean
    // from 0 to 255.
    return sum / (side * side) / 3;
}

class MissingBlockTest : public GameFixture<Game> {
protected:
    MissingBlockTest() : GameFixture({.game = "MissingBlock"}) { player->startPlay(); }

    void waitForCover() {
        driver.waitUntil([this] { return game.isPlaying(); }, 10s);
    }
    void pickRight() {
        waitForCover();
        driver.tap(game.block(rightSlot(game)));
    }
    void pickWrong() {
        waitForCover();
        const int right = rightSlot(game);
        // Slot 0 is wrong unless it is the right one; slot 1 exists at each level, as even the
        // first offers two squares.
        driver.tap(game.block(right == 0 ? 1 : 0));
    }
    void clearLevel() {
        // A level has as many covers as its number. The level still reads as before straight after
        // the last pick, so the loop ends there, and the wait for the board to go keeps a
        // following call from counting with the old level.
        for (int cover = 0; cover < activity.level(); ++cover) pickRight();
        driver.waitUntil(
            [this] { return !game.isDrawn() || activity.state() != BaseActivity::State::gamePlay; });
    }
};

// The answer is judged by cell, so a square that looked like another would be a trap.
TEST_F(MissingBlockTest, NoTwoSquaresOfAPhotoLookAlike) {
    constexpr double LEAST_DIFFERENCE = 12;
    const std::vector<Texture> photos = textures("photo_");
    ASSERT_GE(photos.size(), 8U);
    for (const Texture& photo : photos) {
        ASSERT_EQ(photo.size(), (Size{IMAGE_SIZE, IMAGE_SIZE}));
        double least = 255;
        std::pair<int, int> closest;
        for (int first = 0; first < NO_CELLS; ++first) {
            for (int second = first + 1; second < NO_CELLS; ++second) {
                if (const double apart = difference(photo, first, second); apart < least) {
                    least = apart;
                    closest = {first, second};
                }
            }
        }
        EXPECT_GT(least, LEAST_DIFFERENCE)
            << "squares " << closest.first << " and " << closest.second << " of a photo "
            << photo.bitmap()->width() << " wide at " << photo.pixels().x << " " << photo.pixels().y;
    }
}

TEST_F(MissingBlockTest, ACleanPlayEarnsEveryBonus) {
    for (int level = 1; level < MAX_LEVELS; ++level) clearLevel();
    // The last level is picked through cover by cover, so that the bonus texts are caught as they
    // appear, without the wait in clearLevel.
    for (int cover = 0; cover < MAX_LEVELS; ++cover) pickRight();
    driver.waitForText("+50", 3s);
    // The 15 covers at 10 make 150, the level bonuses 10 + 20 + 30 + 40 + 50 make another 150, and
    // 100 comes for a play without a failure. The score holds all of it before the +100 is shown.
    EXPECT_EQ(activity.score(), 150 + 150 + 100);
    driver.waitForText("+100", 1.1s);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(400));
}

TEST_F(MissingBlockTest, TenSecondsCostATrialButNoPointsAndTheLevelComesBackWithTheNextPhoto) {
    waitForCover();
    // Copies, to be held against the board dealt after the failure.
    const Deal first = game.deal();
    const Texture firstPhoto = game.photo();
    driver.wait(9.5s);
    EXPECT_EQ(game.clock().frame(), 9);
    EXPECT_TRUE(game.isPlaying());
    driver.wait(0.6s);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_FALSE(game.clock().visible());
    EXPECT_EQ(activity.score(), 0);
    driver.wait(1.1s);
    EXPECT_TRUE(driver.sees("TRIAL  2 / 3"));

    waitForCover();
    EXPECT_EQ(activity.level(), 1);
    EXPECT_NE(game.deal().covered, first.covered);
    EXPECT_NE(game.photo(), firstPhoto);
}

TEST_F(MissingBlockTest, APickInTheTenthSecondIsJudgedAndASquareOfAnotherCoverIsWrong) {
    waitForCover();
    driver.wait(9.8s);
    // Two tenths of a second are left; the pick must count although the text of its verdict may
    // come only after the limit.
    pickRight();
    driver.waitForText("+10", 1.1s);
    driver.waitForText("SCORE  20", 1.1s);

    waitForCover();
    ASSERT_EQ(activity.level(), 2);
    const Deal& deal = game.deal();
    // The slot of the second cover's square, offered while the first cover is still the one asked
    // for.
    const auto second = std::ranges::find(deal.candidates, deal.covered[1]) - deal.candidates.begin();
    driver.tap(game.block(static_cast<int>(second)));
    driver.waitForText("-5", 1.1s);
    EXPECT_EQ(activity.score(), 10 + 10 - 5);
    driver.wait(2.1s);
    EXPECT_TRUE(driver.sees("TRIAL  2 / 3"));
    EXPECT_EQ(activity.level(), 2);
}

TEST_F(MissingBlockTest, TheNewLevelOrTrialShowsAsTheOldBoardLeaves) {
    pickRight();
    driver.waitForText("+10", 2.1s);
    // The level's bonus is in the score about a second after the +10, yet the level's number turns
    // only in the second after that; a failure changes the trial's number with the same delay.
    driver.wait(1.1s);
    EXPECT_TRUE(driver.sees("SCORE  20") && driver.sees("LEVEL  1 / 5"));
    driver.wait(1s);
    EXPECT_TRUE(driver.sees("LEVEL  2 / 5"));
    pickWrong();
    driver.waitForText("-5", 1.1s);
    driver.wait(1.1s);
    EXPECT_TRUE(driver.sees("TRIAL  1 / 3"));
    driver.wait(1.1s);
    EXPECT_TRUE(driver.sees("TRIAL  2 / 3"));
}

// Replay deals its first board while the last one may still be leaving; the new one must arrive whole.
TEST_F(MissingBlockTest, AReplayDealsItsFirstBoardInPlace) {
    for (int failure = 0; failure < 3; ++failure) pickWrong();
    player->playToTheEnd();
    player->startPlay();
    waitForCover();
    // Time for any leftover movement or fade of the old board to show itself in the positions and
    // alphas checked below.
    driver.wait(0.6s);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.trial(), 1);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(game.sourceImage().position(), photoRect().origin());
    EXPECT_EQ(game.sourceImage().alpha(), 1);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(game.block(slot).position(), slotCorner(slot, 2));
        EXPECT_EQ(game.block(slot).alpha(), 1);
    }
    pickRight();
    driver.waitForText("+10", 2.1s);
}

TEST_F(MissingBlockTest, TheThirdFailureEndsThePlayWithoutATrialBonus) {
    clearLevel();
    clearLevel();
    for (int failure = 0; failure < 3; ++failure) pickWrong();
    driver.waitUntil([this] { return activity.state() != BaseActivity::State::gamePlay; });
    EXPECT_TRUE(driver.sees("TRIAL  3 / 3"));
    EXPECT_TRUE(driver.sees("LEVEL  3 / 5"));
    player->playToTheEnd();
    // Levels 1 and 2 bring 10 + 10 and 20 + 20, and three wrong picks take 5 each, which leaves 45
    // with nothing added for trials.
    EXPECT_THAT(recordedScores(), ElementsAre(20 + 40 - 15));
}

TEST_F(MissingBlockTest, AfterTwoFailuresTheLastLevelBringsNoTrialBonus) {
    // Both misses fall while the score is 0, and the total of 300 expected at the end has nothing
    // taken off for them.
    pickWrong();
    pickWrong();
    for (int level = 1; level < MAX_LEVELS; ++level) clearLevel();
    for (int cover = 0; cover < MAX_LEVELS; ++cover) pickRight();
    driver.waitForText("+50", 3s);
    driver.wait(1.5s);
    EXPECT_FALSE(driver.sees("+0"));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(150 + 150));
}

// The candidates wait a little smaller than their squares, yet in the grid that the rules lay out: slot after
// slot across the right half and down, centred there and on the screen's height, inside the screen and below
// the dashboard; at the first level the square that belongs under the cover is the right-hand one. A picked
// square grows back as it flies, so that it lands on its cover at its own size.
TEST(MissingBlockCandidates, WaitInTheirGridInTheRightHalfAndLandOnTheCoverAtTheirSize) {
    inPlayAtEachHeight<Game>("MissingBlock", [](Driver& driver, Game& game, double height) {
        const auto player = ScriptedPlayer::forRunningGame(driver);
        for (int level = 1; level <= MAX_LEVELS; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            driver.waitUntil([&] { return game.isPlaying() && runningActivity().level() == level; }, 60s);
            const int count = 2 * level;
            // At most four squares stand in a row: level 1 has one row of 2, level 3 has rows of 4
            // and 2, level 5 has rows of 4, 4 and 2.
            const int cols = std::min(count, 4);
            std::vector<Rect> slots;
            for (int slot = 0; slot < count; ++slot) slots.push_back(game.block(slot).stageBounds());
            // The union of the slots stands for the grid; a short last row does not narrow it,
            // since the rows above are full. Its middle is due at x 960, halfway between 640 and
            // 1280.
            Rect grid = slots.front();
            for (const Rect& slot : slots) {
                grid = grid.united(slot);
                EXPECT_TRUE(Rect::between({640, belowDashboard().y}, {1280, height}).contains(slot));
            }
            EXPECT_NEAR(grid.center().x, 960, 1);
            EXPECT_NEAR(grid.center().y, height / 2, 1);
            for (int slot = 1; slot < count; ++slot) {
                const Rect& before = slots[slot - 1];
                if (slot % cols == 0) {
                    EXPECT_GT(slots[slot].y, before.bottom()) << "slot " << slot << " starts a row";
                } else {
                    EXPECT_EQ(slots[slot].y, before.y) << "slot " << slot;
                    EXPECT_GT(slots[slot].x, before.right()) << "slot " << slot;
                }
            }
            if (level == 1) {
                EXPECT_EQ(rightSlot(game), 1);
            }
            if (level == MAX_LEVELS) {
                // Slot and cell are read before the tap, as a right pick moves the game on to the
                // next cover.
                const int right = rightSlot(game);
                const int cell = game.deal().covered.at(game.index());
                driver.tap(game.block(right));
                // The square is hidden once it has landed but keeps its bounds, which tell where
                // and at what size it arrived.
                driver.waitUntil([&] { return !game.block(right).visible(); }, 2s);
                EXPECT_EQ(game.block(right).stageBounds(),
                          Rect(photoRect().origin() +
                                   Point{cellOf(cell).col * BLOCK_SIZE, cellOf(cell).row * BLOCK_SIZE},
                               Size{BLOCK_SIZE, BLOCK_SIZE}));
            }
            // The scripted player finishes the level; at the last level the condition holds from
            // the start and the loop ends.
            player->playUntil([&] { return runningActivity().level() > level || level == MAX_LEVELS; });
        }
    });
}

// The title's four squares cut from its photo stand at their own size in a row, a square's width and a gap
// apart from the middle of the screen, their feet on the line at a quarter of the screen's height.
TEST(MissingBlockTitle, TheFourSquaresStandAtFullSizeInARowOnTheQuarterLine) {
    inTitleAtEachHeight("MissingBlock", [&](Driver& driver, double height) {
        std::vector<Rect> squares;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            if (image && image->texture().size() == Size{BLOCK_SIZE, BLOCK_SIZE})
                squares.push_back(image->stageBounds());
        }
        ASSERT_EQ(squares.size(), 4U);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // The left edges are due at x 640, 800, 960 and 1120; at a height of 720 the feet are
            // at y 180.
            EXPECT_NEAR(squares[i].x, 640 + 160 * i, 0.01);
            EXPECT_NEAR(squares[i].bottom(), std::floor(height / 4), 0.01);
            EXPECT_NEAR(squares[i].width, BLOCK_SIZE, 0.01);
            EXPECT_NEAR(squares[i].height, BLOCK_SIZE, 0.01);
        }
    });
}

// The title's photo is drawn at its own size with its top left corner in the screen's, its four squares
// covered, whatever the screen's height.
TEST(MissingBlockTitle, ThePhotoStandsAtFullSizeInTheTopLeftCorner) {
    inTitleAtEachHeight("MissingBlock", [&](Driver& driver, double) {
        std::vector<Rect> photos;
        driver.find<BaseTitle>()->picture().visit([&](Node& node) {
            const auto* image = dynamic_cast<const Image*>(&node);
            // The photo is known by its size alone, so exactly one image of that size may be in
            // the picture.
            if (image && image->texture().size() == Size{IMAGE_SIZE, IMAGE_SIZE})
                photos.push_back(image->stageBounds());
        });
        ASSERT_EQ(photos.size(), 1U);
        EXPECT_NEAR(photos[0].x, 0, 0.01);
        EXPECT_NEAR(photos[0].y, 0, 0.01);
        EXPECT_NEAR(photos[0].width, IMAGE_SIZE, 0.01);
        EXPECT_NEAR(photos[0].height, IMAGE_SIZE, 0.01);
    });
}

TEST(MissingBlockTutorial, AMissDealsAFreshBoardWithTheNextPhoto) {
    Driver driver({.game = "MissingBlock"});
    ScriptedPlayer::forRunningGame(driver)->takeTutorial(3);
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
    driver.waitUntil([&] { return demo.isPlaying(); });
    const Texture photo = demo.photo();
    // With two squares on offer the right one stands in slot 1, so slot 0 is the miss and slot 1,
    // tapped further down, the right pick.
    driver.tap(demo.block(0));
    driver.waitUntil([&] { return demo.isPlaying(); }, 5s);
    EXPECT_NE(demo.photo(), photo);
    // A miss neither ends the scene nor opens the way on; the arrow comes after the right pick,
    // and the demo brings no points.
    EXPECT_EQ(tutorial.scene(), 3);
    EXPECT_FALSE(tutorial.nextArrow().visible());

    driver.tap(demo.block(1));
    driver.waitUntil([&] { return tutorial.nextArrow().visible(); }, 3s);
    EXPECT_EQ(runningActivity().score(), 0);
}

TEST(MissingBlockTutorial, TheDemoStandsAtNineTenthsAtItsCorner) {
    // At a height of 720, for example, the demo's corner is due at (63, 72).
    expectTheDemoPlaced("MissingBlock", 0.9, [](double height) { return Point{63, 0.1 * height}; });
}

}  // namespace
}  // namespace velko::missingblock
