/*
 * Tests RadirEva from its rules up to its screen. The first tests drive Dog and Level alone; those
 * on the fixture play the real game through the driver, with the scripted player winning the
 * boards before the one under test. Where a test needs to know how a run goes, it replays the run
 * with Dog on the same grid, either through outcome() and solve() or step by step against the
 * clock.
 */
#include <cmath>
#include <set>

#include "activity/thinking/radireva/Game.h"

#include "Puzzle.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::radireva {
namespace {

using enum Direction;
using enum Dog::Act;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(RadirEvaDog, WhatItDoesOnArrivalDependsOnTheCellAndItsNeighbours) {
    // It comes from the left into the middle of the top row of 3 × 2 cells.
    struct Case {
        const char* name;
        Code here;
        Code below;
        Dog::Act act;
        Direction orientation;
        // Only jump and ride aim at another cell; after any other act the target is the cell where
        // the dog is.
        Cell target;
    };
    // Ground below lets the arrow send the dog down to {1, 1}; a wall or a hole there makes it
    // turn left on the spot. The escalator tells the two apart: at a wall the dog jumps on to {2,
    // 0}, at a hole it turns down.
    const Case cases[] = {
        {"ground", GROUND_TILE, GROUND_TILE, land, right, {1, 0}},
        {"a wall placed meanwhile", WALL_TILE, GROUND_TILE, land, right, {1, 0}},
        {"teleport", TELEPORT_TILE, GROUND_TILE, win, right, {1, 0}},
        {"lava", LAVA_TILE, GROUND_TILE, lose, right, {1, 0}},
        {"red cross", IMPOSSIBLE_TILE, GROUND_TILE, jump, right, {2, 0}},
        {"arrow", ARROW_DOWN_LEFT, GROUND_TILE, jump, down, {1, 1}},
        {"arrow at a wall", ARROW_DOWN_LEFT, WALL_TILE, turn, left, {1, 0}},
        {"arrow at a hole", ARROW_DOWN_LEFT, EMPTY_TILE, turn, left, {1, 0}},
        {"escalator", ESCALATOR_DOWN_LEFT, LAVA_TILE, ride, right, {1, 1}},
        {"escalator at a wall", ESCALATOR_DOWN_LEFT, WALL_TILE, jump, right, {2, 0}},
        {"escalator at the edge", ESCALATOR_UP_RIGHT, GROUND_TILE, turn, down, {1, 0}},
        {"escalator at a hole", ESCALATOR_DOWN_LEFT, EMPTY_TILE, turn, down, {1, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Grid<Code> grid(3, 2, GROUND_TILE);
        Dog dog{{0, 0}, right};
        // The cells change only after the dog has left, so every case begins with the same jump,
        // even the one that puts a wall in its way.
        ASSERT_EQ(dog.depart(grid), jump);
        grid[{1, 0}] = test.here;
        grid[{1, 1}] = test.below;
        EXPECT_EQ(dog.arrive(grid), test.act);
        EXPECT_EQ(dog, (Dog{{1, 0}, test.orientation, test.target}));
    }
}

TEST(RadirEvaLevel, AnEntryThatCannotBePlayedIsRefused) {
    const auto parse = [](const std::string& items, const std::string& stuffs = "[2,1]") {
        return Level::parse(Json::parse(R"({"cols":3,"rows":1,"tiles":[[0,0],[1,0]],"items":[)" + items +
                                        R"(],"stuffs":[)" + stuffs + "]}"));
    };
    EXPECT_EQ(parse("[0,0,0,0,-1],[1,0,3]").facing, up);
    // The items are those just accepted, so only the stuffs can be the cause of the refusal.
    EXPECT_THROW(parse("[0,0,0,0,-1],[1,0,3]", "[5,1]"), DataError);
    // In turn: no second item, a dog that faces diagonally, an item in column 2, where there is no
    // tile, and one in column 3, beyond the three columns.
    for (const char* items :
         {"[0,0,0,1,0]", "[0,0,0,1,1],[1,0,3]", "[0,0,0,1,0],[2,0,3]", "[0,0,0,1,0],[3,0,3]"}) {
        EXPECT_THROW(parse(items), DataError) << items;
    }
}

class RadirEvaTest : public GameFixture<Game> {
protected:
    RadirEvaTest() : GameFixture({.game = "RadirEva"}) { player->startPlay(); }

    const PlayGround& ground() const { return game.playGround(); }
    // The scripted player wins the earlier boards, so their points are already in the score when
    // the test takes over.
    void playUpTo(int level) {
        player->playUntil([&] { return activity.level() == level && ground().touchable(); });
    }
    void awaitEnding() {
        driver.waitUntil([this] { return !ground().touchable(); });
    }
    /// Returns the sounds that it makes.
    std::vector<std::string> tap(Cell cell) {
        // Reading the sounds also empties the list, so what came before the tap is dropped here.
        driver.sounds();
        driver.tap(ground().toStage(ground().centerOf(cell)));
        return driver.sounds();
    }
};

// That each board is won with its whole inventory is proven with the other puzzles' levels.
TEST_F(RadirEvaTest, NoBoardIsWonWithoutItsItemsOrWithOneLess) {
    const std::vector<Level> levels = readLevels();
    // Keeps the loop from passing on an empty or shortened list.
    ASSERT_EQ(levels.size(), 14);
    for (const Level& level : levels) {
        // The levels lie in one block, so the distance from the first gives the index; the names
        // match those of the puzzle checks.
        SCOPED_TRACE("entry " + std::to_string(&level - levels.data() + 1));
        const Dog dog{level.start, level.facing};
        const std::vector<Code> items = inventoryOf(level);

        // A run that never ends gives no outcome at all, which counts as not won too.
        EXPECT_NE(outcome(level.grid, dog), win);
        for (int spared = 0; spared < std::ssize(items); ++spared) {
            std::vector<Code> fewer = items;
            fewer.erase(fewer.begin() + spared);
            // solve() must place every item it gets, so each pass tries exactly the inventory less
            // one. The verdict is compared, not just solved(), so that a search that failed for
            // another reason does not pass as proof.
            EXPECT_EQ(solve(level.grid, dog, fewer).verdict, Verdict::unsolvable);
        }
    }
}

TEST_F(RadirEvaTest, ItemsGoOnFreeGroundOnlyAndComeBackOldestFirst) {
    playUpTo(3);
    const Stuff& walls = *game.stuffs().front();
    EXPECT_THAT(tap({0, 0}), IsEmpty()) << "no card is selected";
    driver.tap(walls);
    // The refusal leaves the card selected: the next tap places a wall without touching the card
    // again.
    EXPECT_THAT(tap({1, 0}), ElementsAre("space_beep_3")) << "a red cross";
    EXPECT_THAT(tap({0, 0}), ElementsAre("space_beep_1"));
    EXPECT_THAT(tap({0, 0}), ElementsAre("space_beep_3")) << "taken";
    EXPECT_THAT(tap({2, 2}), ElementsAre("space_beep_1"));
    EXPECT_THAT(tap({3, 2}), IsEmpty()) << "none is left";

    // One cancel takes back one wall, the one placed first at {0, 0}; the later one at {2, 2}
    // stays.
    driver.tap(game.cancelButton());
    EXPECT_EQ((ground().grid()[{0, 0}]), GROUND_TILE);
    EXPECT_EQ((ground().grid()[{2, 2}]), WALL_TILE);
    EXPECT_TRUE(driver.sees("x1"));
    EXPECT_EQ(driver.findAll<Wall>().size(), 2) << "one is the board's own";
}

TEST_F(RadirEvaTest, CancelEndsTheRunAtAnyMoment) {
    const Dog start = ground().dog();
    const Rect board = ground().bounds();
    // Cancels 20 runs, each two frames later than the one before, from 0 to 38 frames after the
    // start.
    for (int frames = 0; frames < 40; frames += 2) {
        driver.tap(game.playButton());
        driver.wait(frames * FRAME_TIME);
        driver.tap(game.cancelButton());
        // Gives any movement that outlived the cancel time to show in the dog's or the board's
        // place.
        driver.wait(0.4s);
        ASSERT_EQ(ground().dog(), start);
        ASSERT_EQ(ground().bounds(), board);
    }
}

TEST_F(RadirEvaTest, LavaCostsPointsAndTheBoardComesAgainWhileTheClockRunsOn) {
    playUpTo(2);
    EXPECT_EQ(activity.remainedTime(), 40);
    const int score = activity.score();
    const Dog start = ground().dog();
    driver.tap(*game.stuffs().front());
    // This item leads the dog into the lava.
    tap({3, 0});
    driver.tap(game.playButton());
    awaitEnding();
    const int time = activity.remainedTime();
    // Taps during the pause after the loss must neither cut it short nor start a run. The loop
    // ends because the taps themselves move the engine's time on.
    for (const Seconds end = engineTime() + 2.7s; engineTime() < end;) {
        driver.tap(game.cancelButton());
        driver.tap(game.playButton());
    }
    driver.waitUntil([this] { return ground().touchable(); });
    EXPECT_EQ(activity.score(), score - 10);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_LE(activity.remainedTime(), time - 3);
    EXPECT_EQ(ground().dog(), start);
    // The placed item is back on its card, and the card must be selected anew.
    EXPECT_EQ(game.stuffs().front()->quantity(), 1);
    EXPECT_FALSE(game.stuffs().front()->selected());
}

TEST_F(RadirEvaTest, AWinAddsTheSecondsLeftUnlessTheyHaveRunOut) {
    // Stops right after the first win, when the score holds that board alone: with 30 s left it
    // would be 80.
    player->playUntil([this] { return activity.score() > 0; });
    const int score = activity.score();
    EXPECT_EQ(score, 50 + activity.remainedTime());

    playUpTo(2);
    driver.tap(*game.stuffs().front());
    tap({1, 1});
    // The level starts with 40 s, so the wait needs a limit as long. With 4 s left the run
    // outlasts the clock, and the win must leave the score of the first board unchanged.
    driver.waitUntil([this] { return activity.remainedTime() == 4; }, 40s);
    driver.tap(game.playButton());
    driver.waitUntil([this] { return driver.find<Robot>()->alpha() == 0; });
    ASSERT_EQ(activity.state(), BaseActivity::State::wait);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(score));
}

// From one jump's sound to the next: 0.4 s of jump, then 0.15 s of landing on plain ground, none on an arrow
// or a cross, and 0.1 s for each turn, so that the sounds come further apart at the board's edges.
TEST_F(RadirEvaTest, EachJumpSoundsWhenTheStepsBeforeItHaveTakenTheirTimes) {
    // Replays the run on a copy of the dog and returns the start of each jump, counted from the
    // first. Over plain ground that gives 0, 0.55 and 1.1 s; a turn in between makes a gap of 0.65
    // s. The limit on jumps ends a run that goes round for ever.
    const auto predicted = [this](int jumps) {
        Dog dog = ground().dog();
        std::vector<Seconds> times;
        Seconds at{};
        for (Dog::Act act = dog.depart(ground().grid()); std::ssize(times) < jumps;) {
            if (act == win || act == lose) break;
            // Noted before the time of the act is added, as the sound comes when the jump begins.
            // A ride takes as long but is not listed.
            if (act == jump) times.push_back(at);
            if (act == jump || act == ride) {
                at += 0.4s;
                act = dog.arrive(ground().grid());
            } else {
                at += act == land ? 0.15s : 0.1s;
                act = dog.depart(ground().grid());
            }
        }
        return times;
    };
    std::set<long> gaps;  // in milliseconds
    for (int level = 1; level <= 4; ++level) {
        playUpTo(level);
        const std::vector<Seconds> expected = predicted(12);
        std::vector<Seconds> heard;
        driver.sounds();
        // The frame's logic runs first, so a sound is stamped with the time of the frame that made
        // it.
        Driver::Hooked hooked = driver.aroundEachFrame([&](const Action& logic) {
            logic();
            for (const std::string& name : driver.sounds())
                if (name == "fast_gliss_up") heard.push_back(engineTime());
        });
        driver.tap(game.playButton());
        // Leaves room for the last sound to come a little late, yet stops short of a further jump
        // over plain ground, 0.55 s on.
        driver.wait(expected.back() + 0.5s);
        hooked.drop();
        driver.tap(game.cancelButton());

        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(heard.size(), expected.size()) << "level " << level;
        // Times are taken from the first sound, which leaves out the delay between the tap and the
        // first jump.
        for (std::size_t i = 1; i < heard.size(); ++i) {
            // The clock ticks in frames, and each pause ends in the first frame that reaches its end.
            EXPECT_NEAR((heard[i] - heard[0]).count(), (expected[i] - expected[0]).count(),
                        FRAME_TIME.count() + 1e-9)
                << "level " << level << ", jump " << i;
            gaps.insert(std::lround((expected[i] - expected[i - 1]).count() * 1000));
        }
    }
    // The gaps come from the prediction, so these show that the four levels really cover each kind
    // of pause.
    EXPECT_TRUE(gaps.contains(550)) << "plain ground";
    EXPECT_TRUE(gaps.contains(650)) << "a turn";
    EXPECT_TRUE(gaps.contains(400)) << "an arrow or a cross";
}

// The title's eight dogs stand at their own size a tile's width apart, where play stands a dog on a tile, a
// tile's height above the band's top edge, at both heights.
TEST(RadirEvaTitle, EightDogsStandInARowAtTheirOwnSizeATilesHeightAboveTheBand) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "RadirEva", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const Robot*> dogs;
        // Robots outside the title's picture are left out of the count.
        for (const Robot* dog : driver.findAll<Robot>())
            if (picture.contains(*dog)) dogs.push_back(dog);
        ASSERT_EQ(dogs.size(), 8U) << height;
        // Sorted from left to right, so that the index gives the place in the row.
        std::ranges::sort(dogs, {}, [](const Robot* dog) { return dog->toStage({}).x; });
        for (int i = 0; i < 8; ++i) {
            const Point at = dogs[i]->toStage({});
            EXPECT_NEAR(at.x, 156 * i, 1e-6) << height << " dog " << i;
            // The band's top edge lies at a quarter of the height: 180 - 78 = 102 at 720, and 240
            // - 78 = 162 at 960.
            EXPECT_NEAR(at.y, (static_cast<int>(height) >> 2) - 78, 1e-6) << height << " dog " << i;
            // One unit in the dog's own space is one on the stage, so it is neither scaled nor
            // mirrored.
            EXPECT_NEAR(dogs[i]->toStage({1, 0}).x - at.x, 1, 1e-9) << height << " dog " << i;
        }
    }
}

}  // namespace
}  // namespace velko::radireva
