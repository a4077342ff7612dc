/*
 * Checks the number pyramid from the rules for its sums up to the finished play. The plain tests
 * cover how keys edit an entry, when an entry counts as right, and how each floor is derived from
 * the one above. The fixture starts a play, and its helpers fill the current floor's blanks
 * through the pad, so that tests can reach a later floor before trying wrong entries or a late
 * press. Scores are followed as running totals: 20 for a right blank and -5 for a wrong one at
 * each press.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "activity/thinking/numberpyramid/Pieces.h"
#include "activity/thinking/numberpyramid/Sums.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/PixelBuffer.h"

#include <cmath>

namespace velko::numberpyramid {
namespace {

// A minus sign is accepted only into an empty entry. After a lone minus it gives no entry, which
// means a beep, but after digits it is ignored and the entry comes back unchanged. Leading zeros
// are kept as typed.
TEST(NumberPyramidSums, KeysEditAnEntryAsThePadSays) {
    struct Case {
        const char* entry;
        const char* key;
        std::optional<std::string> after;  ///< none for a beep
    };
    for (const auto& [entry, key, after] : std::vector<Case>{
             {"", "one", "1"},
             {"0", "five", "05"},
             {"-", "zero", "-0"},
             {"-1", "nine", "-19"},
             {"12", "backspace", "1"},
             {"", "backspace", ""},
             {"", "minus", "-"},
             {"-", "minus", std::nullopt},
             {"12", "minus", "12"},
         }) {
        EXPECT_EQ(typed(entry, key), after) << entry << " + " << key;
    }
}

// The number counts, not the spelling: 05 is 5 and -0 is 0, but a lone minus or an empty entry is
// not 0. 4294967301 is 2^32 + 5 and would become 5 if cut to 32 bits.
TEST(NumberPyramidSums, AnEntryIsRightOnlyWhenItReadsAsTheAnswer) {
    struct Case {
        const char* entry;
        int answer;
        bool right;
    };
    for (const auto& [entry, answer, right] : std::vector<Case>{
             {"23", 23, true},
             {"-7", -7, true},
             {"7", -7, false},
             {"05", 5, true},
             {"0", 0, true},
             {"-0", 0, true},
             {"-", 0, false},
             {"", 0, false},
             // Far beyond any answer: a number that does not fit is no number, never 0 or a wrapped value.
             {"99999999999999999999", 0, false},
             {"-99999999999999999999999", 0, false},
             {"4294967301", 5, false},
         }) {
        EXPECT_EQ(reads(entry, answer), right) << entry << " for " << answer;
    }
}

// Once its first value is drawn, a floor is fixed: each next value is the sum above minus the
// value before it. Under 3, 4 a first value of 1 gives 1, 2, 2. The differences can grow from
// floor to floor, so the largest size is recorded for each floor, at index blocks - 1.
TEST(NumberPyramidSums, EachFloorSumsToTheOneAboveAndStartsWithASmallValue) {
    std::array<int, 6> largest{};
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        std::vector<int> floor{drawValue(random) + drawValue(random)};
        for (int blocks = 2; blocks <= 6; ++blocks) {
            // A copy, since floor is replaced on the next line while the sums are still compared
            // with the old one.
            const std::vector<int> above = floor;
            floor = floorBeneath(above, random);
            ASSERT_EQ(std::ssize(floor), blocks);
            EXPECT_NE(floor.front(), 0);
            EXPECT_LE(std::abs(floor.front()), MAX_DRAW);
            for (int i = 0; i + 1 < blocks; ++i) EXPECT_EQ(floor[i] + floor[i + 1], above[i]);
            for (const int value : floor)
                largest[blocks - 1] = std::max(largest[blocks - 1], std::abs(value));
        }
    }
    // What the bottom floor can need: a minus sign and three digits at most.
    EXPECT_LE(largest[5], 589);
    // Shows that three digits do occur, so the upper bound is tested by values of that length.
    EXPECT_GT(largest[5], 99);
}

class NumberPyramidTest : public GameFixture<Game> {
protected:
    NumberPyramidTest() : GameFixture({.game = "NumberPyramid"}) { player->startPlay(); }

    // Starting a play does not mean that touches are open yet, so tests call this before their
    // first tap.
    void waitForTouches() {
        driver.waitUntil([this] { return game.takesTouches() && game.isPlaying(); });
    }
    // Collects the current floor's unsolved blocks at this moment. Callers that keep the list can
    // still look at a block after it has turned to stone.
    std::vector<Block*> blanks() const {
        std::vector<Block*> blocks;
        for (Block* block : game.pyramid().blocksOf(game.floor())) {
            if (block->isBlank()) blocks.push_back(block);
        }
        return blocks;
    }
    void enter(const Block& block, int number) {
        // A tap on the selected block would deselect it, and the keys would then have nothing to
        // edit.
        if (game.pyramid().selectedBlock() != &block) driver.tap(block);
        Player::enter(driver, game.numberBoard(), block, number);
    }
    // Meant for the first floor of a play: its wait ends as soon as the floor is above 1, which on
    // later floors is already so.
    void solveFloor() {
        for (Block* block : blanks()) enter(*block, block->correctAnswer);
        driver.tap(game.doneButton());
        driver.waitUntil([this] { return game.floor() > 1 || !game.isPlaying(); });
        waitForTouches();
    }
};

// A blank block must read as one still to fill beside either kind of stone, where its number goes, and be the
// same shape as they are: the tutorial stacks all three, and a touch on a block is a touch on its stones.
TEST_F(NumberPyramidTest, TheBlankStoneIsTheOthersShapeWithAPlainlyOtherFace) {
    const PixelBuffer blank(texture("stone_blank"));
    for (const char* other : {"stone_odd", "stone_even"}) {
        const PixelBuffer stone(texture(other));
        ASSERT_EQ(blank.width(), stone.width()) << other;
        ASSERT_EQ(blank.height(), stone.height()) << other;
        int unlike = 0;
        double apart = 0;
        int counted = 0;
        for (int y = 0; y < blank.height(); ++y) {
            for (int x = 0; x < blank.width(); ++x) {
                // Counts the pixels whose opacity differs by more than a tenth; a single one means
                // another outline and fails the test.
                unlike += std::abs(blank.get(x, y).alpha - stone.get(x, y).alpha) > 0.1;
                // The middle of the face, under the number.
                if (std::abs(x - blank.width() / 2) > blank.width() / 4 ||
                    std::abs(y - blank.height() / 2) > blank.height() / 5)
                    continue;
                const Color a = blank.get(x, y).color;
                const Color b = stone.get(x, y).color;
                double sum = 0;
                // Compares red, green and blue as a distance in colour space, where black and
                // white lie about 441 apart. The average over the middle must be above 60.
                for (const int shift : {16, 8, 0})
                    sum += std::pow(double((a >> shift) & 0xFF) - double((b >> shift) & 0xFF), 2);
                apart += std::sqrt(sum);
                ++counted;
            }
        }
        EXPECT_EQ(unlike, 0) << other;
        EXPECT_GT(apart / counted, 60) << other;
    }
}

TEST_F(NumberPyramidTest, ThePadEditsOnlyTheSelectedBlockAndDoneShowsWhenTheFloorIsFilled) {
    waitForTouches();
    const NumberBoard& pad = game.numberBoard();
    Block& blank = *blanks().front();
    // Drops the sounds so far, so that the beep found next comes from the key pressed with no
    // block selected.
    driver.sounds();
    driver.tap(pad.key("one"));
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_2"));
    EXPECT_EQ(blank.entry(), "");

    driver.tap(blank);
    EXPECT_TRUE(blank.isSelected());
    driver.tap(pad.key("minus"));
    // One entry is enough to show the button because this first floor has a single blank.
    EXPECT_TRUE(game.doneButton().visible());  // a lone "-" is an entry
    driver.tap(pad.key("backspace"));
    EXPECT_FALSE(game.doneButton().visible());
    driver.tap(blank);
    EXPECT_FALSE(blank.isSelected());
    EXPECT_EQ(game.pyramid().selectedBlock(), nullptr);
    driver.tap(pad.key("two"));
    EXPECT_EQ(blank.entry(), "");
}

// The running total is 20 from the first floor, 15 after the wrong blank, 35 after the right one,
// 30 after the second press and 50 once the last blank is corrected.
TEST_F(NumberPyramidTest, AWrongBlankCostsFivePointsAtEachPressAndKeepsItsEntry) {
    waitForTouches();
    solveFloor();  // +20
    ASSERT_EQ(game.floor(), 2);
    const std::vector<Block*> blocks = blanks();
    ASSERT_EQ(blocks.size(), 2u);
    enter(*blocks[0], blocks[0]->correctAnswer + 1);
    enter(*blocks[1], blocks[1]->correctAnswer);
    driver.tap(game.doneButton());
    // The wrong one is announced first, the right one half a second later; touches open at once.
    driver.wait(0.2s);
    EXPECT_EQ(activity.score(), 15);
    EXPECT_TRUE(game.takesTouches());
    driver.wait(0.5s);
    EXPECT_EQ(activity.score(), 35);
    EXPECT_TRUE(blocks[0]->isBlank());
    EXPECT_EQ(blocks[0]->entry(), std::to_string(blocks[0]->correctAnswer + 1));
    EXPECT_EQ(blocks[1]->type(), Block::ODD_STONE);
    // Fails only if the solved block holds the selection while the one still wrong does not.
    EXPECT_TRUE(blocks[0]->isSelected() || !blocks[1]->isSelected());

    // Only the blank still wrong is judged again.
    driver.tap(game.doneButton());
    // Long enough for two results, so a total of 30 shows that the solved block was not paid
    // again.
    driver.wait(1s);
    EXPECT_EQ(activity.score(), 30);
    EXPECT_EQ(activity.level(), 2);
    enter(*blocks[0], blocks[0]->correctAnswer);
    driver.tap(game.doneButton());
    driver.waitUntil([this] { return game.floor() == 3; });
    EXPECT_EQ(activity.score(), 50);
    EXPECT_EQ(activity.level(), 3);
}

// Both entries are right and would bring the total to 60. Pressed in the last moment, the second
// result, half a second after the first, falls after the end; the total may therefore reach 40 at
// most and the floor must stay 2.
TEST_F(NumberPyramidTest, ResultsStillToComeWhenTheTimeRunsOutChangeNothing) {
    waitForTouches();
    solveFloor();
    for (Block* block : blanks()) enter(*block, block->correctAnswer);
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 130s);
    driver.wait(0.8s);
    driver.tap(game.doneButton());
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; });
    const int atTimeOut = activity.score();
    driver.wait(1.5s);
    EXPECT_EQ(activity.score(), atTimeOut);
    EXPECT_LE(atTimeOut, 40);
    EXPECT_EQ(game.floor(), 2);
}

// 15 blanks at 20 points make 300, which fits floors of one, two, three, four and five blanks. The
// seconds left are added on top.
TEST_F(NumberPyramidTest, APerfectPlayEarnsEveryBlankAndTheSecondsLeft) {
    player->playToTheEnd();
    const int secondsLeft = activity.remainedTime();
    EXPECT_GT(secondsLeft, 0);
    EXPECT_EQ(activity.score(), 15 * 20 + secondsLeft);
}

// The title's pyramid gains floors of three, four and five blocks, a second apart, at its own size, its
// frame's point (438, 343) in the middle across on the band's top edge.
TEST(NumberPyramidTitle, ThePyramidGrowsToFiveFloorsAtItsOwnSizeInTheMiddleOnTheBand) {
    inTitleAtEachHeight("NumberPyramid", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Pyramid* pyramid = driver.findIn<Pyramid>(picture);
        ASSERT_NE(pyramid, nullptr);
        // The fifth floor is counted as soon as it is added, so the next wait lets it become fully
        // opaque as well.
        driver.waitUntil([pyramid] { return pyramid->floors().size() == 5; }, 3s);
        driver.waitUntil([pyramid] { return pyramid->floors().back()->alpha() == 1; });
        for (int floor = 0; floor < 5; ++floor) EXPECT_EQ(std::ssize(pyramid->blocksOf(floor)), floor + 1);
        // At a height of 720 the band's edge is at 180 and the apex ends at 33. The 147 between
        // them is one and a half floors of 98.
        const Point at = pyramid->toStage({438, 343});
        EXPECT_NEAR(at.x, 640, 1e-6);
        EXPECT_NEAR(at.y, std::floor(height / 4), 1e-6);
        EXPECT_NEAR(pyramid->toStage({1, 0}).x - pyramid->toStage({}).x, 1, 1e-9);
        // The apex stands a floor and a half above the middle of the third floor.
        EXPECT_NEAR(pyramid->blocksOf(0).front()->stageBounds().bottom(), std::floor(height / 4) - 147, 1e-6);
    });
}

}  // namespace
}  // namespace velko::numberpyramid
