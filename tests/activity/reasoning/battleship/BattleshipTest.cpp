/*
 * Tests Battleship from its bare rules up to the running game and its tutorial. The first tests
 * drive the sea and the gunner directly with seeded random numbers, and whole matches without a
 * screen pit the scripted player's hunt against the gunner. The fixture's tests then start a play,
 * act through touches, and compare the sea's own record with the ships, sounds and labels shown.
 * They begin while the fleet is still being placed, so a battle needs a tap on the start button
 * first.
 */
#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/assets/DataError.h"
#include "engine/skeleton/Armature.h"

namespace velko::battleship {
namespace {

// Only the lengths are given: 4 + 3 + 3 + 2 makes 12 ship cells in a sea of 36. HIDING_PLACES
// lists the same lengths in the same order, so an index means the same ship in both.
const std::vector<Berth> FLEET{{.cols = 4}, {.cols = 3}, {.cols = 3}, {.cols = 2}};

// Each ship is compared only with those before it, which covers every pair once.
bool allApart(const std::vector<Berth>& ships) {
    for (std::size_t i = 0; i < ships.size(); ++i) {
        if (!ships[i].isInsideSea()) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (ships[i].overlaps(ships[j])) return false;
        }
    }
    return true;
}

TEST(BattleshipSea, ABerthFitsWhollyInsideAndMayLieEdgeToEdge) {
    // Ship 0 fills columns 0 to 3 of row 0, ship 1 columns 0 to 2 of row 1. The cases below ask
    // for a new berth for ship 1.
    const Sea sea({Berth{{0, 0}, 4, 1}, Berth{{0, 1}, 3, 1}});
    struct Case {
        Berth berth;
        bool free;
    };
    // The last column and row are 5. Three cells from column 3 end at column 5 and fit, while from
    // column 4 they would reach 6. From {2, 0} they cross ship 0 at columns 2 and 3.
    for (const auto& [berth, free] : std::vector<Case>{{{{0, 2}, 3, 1}, true},
                                                       {{{3, 1}, 3, 1}, true},
                                                       {{{4, 1}, 3, 1}, false},
                                                       {{{2, 0}, 3, 1}, false},
                                                       {{{5, 3}, 1, 3}, true},
                                                       {{{5, 4}, 1, 3}, false},
                                                       {{{-1, 3}, 3, 1}, false}}) {
        EXPECT_EQ(sea.canBerth(1, berth), free) << berth.anchor.col << "," << berth.anchor.row;
    }
    // A turn keeps the anchor and swaps the sides.
    EXPECT_EQ(Berth({2, 3}, 4, 1).turn().cells(), (std::vector<Cell>{{2, 3}, {2, 4}, {2, 5}, {2, 6}}));
}

TEST(BattleshipSea, TheRandomPlacementKeepsEveryShipInsideAndApart) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const auto ships = placeAtRandom(FLEET, random);
        ASSERT_EQ(ships.size(), FLEET.size());
        EXPECT_TRUE(allApart(ships)) << seed;
        for (std::size_t i = 0; i < ships.size(); ++i) {
            // A turn swaps the sides, so their product stays the ship's length: 4 by 1 becomes 1
            // by 4.
            EXPECT_EQ(ships[i].cols * ships[i].rows, FLEET[i].cols) << seed;
            EXPECT_EQ(ships[i].cols == 1 && FLEET[i].cols > 1, ships[i].turned);
        }
    }
}

// Six ships that span the sea fit only when all lie the same way: a start that jams begins afresh.
TEST(BattleshipSea, APlacementThatJamsStartsAfreshAndOneThatCannotFitIsRefused) {
    // Six times six cells fill all 36, so one ship laid across the others leaves no way to finish.
    const std::vector<Berth> tight(6, Berth{.cols = 6});
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        EXPECT_TRUE(allApart(placeAtRandom(tight, random))) << seed;
    }
    Random random(1);
    // Seven such ships need 42 cells of 36. No fresh start can help, so the placement has to give
    // up with an error instead of trying for ever.
    EXPECT_THROW(placeAtRandom(std::vector<Berth>(7, Berth{.cols = 6}), random), DataError);
}

TEST(BattleshipSea, ShipCellsCountDownAndAShipSinksWithItsLastCell) {
    Sea sea({Berth{{1, 1}, 2, 1}, Berth{{0, 3}, 1, 3}});
    sea.start();
    EXPECT_EQ(sea.tilesUnderShips(), 5);
    EXPECT_FALSE(sea.shoot({0, 0}));
    // A miss leaves the tile as none, and isShot tells that the cell is spent.
    EXPECT_EQ(sea.at({0, 0}), Tile::none);
    EXPECT_TRUE(sea.isShot({0, 0}));
    EXPECT_TRUE(sea.shoot({1, 1}));
    EXPECT_FALSE(sea.sunkAt({1, 1}));
    EXPECT_TRUE(sea.shoot({2, 1}));
    // The sinking shot fell on {2, 1}, yet {1, 1} answers too: the result is the index of the
    // ship, whichever of its cells is asked.
    EXPECT_EQ(sea.sunkAt({1, 1}), 0);
    for (const Cell cell : {Cell{0, 3}, Cell{0, 4}, Cell{0, 5}}) sea.shoot(cell);
    EXPECT_EQ(sea.tilesUnderShips(), 0);
    // A cell outside the sea counts as shot already.
    EXPECT_TRUE(sea.isShot({-1, 0}));
}

TEST(BattleshipGunner, HuntsTheNewestHitsFreeNeighboursFirstAndNeverShootsTwice) {
    Random random(7);
    Gunner gunner(random);
    gunner.remember({0, 0});
    gunner.remember({5, 5});
    std::vector<Cell> shots;
    // Each aim takes its cell off the list, so 36 aims empty a sea of 6 by 6, and the next one
    // returns nothing.
    for (int i = 0; i < 36; ++i) shots.push_back(gunner.aim().value());
    EXPECT_FALSE(gunner.aim());
    // A remembered cell that is still on the list counts as its own neighbour.
    EXPECT_THAT(std::vector(shots.begin(), shots.begin() + 3),
                testing::UnorderedElementsAre(Cell{5, 5}, Cell{4, 5}, Cell{5, 4}));
    // The older hit's turn comes once the newer one has no neighbours left. The order within each
    // group of three is left to chance.
    EXPECT_THAT(std::vector(shots.begin() + 3, shots.begin() + 6),
                testing::UnorderedElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{0, 1}));
    // The matcher also compares the counts, so a cell shot twice or left out would fail here.
    EXPECT_THAT(shots, testing::UnorderedElementsAreArray(Grid<Tile>(COLS, ROWS).cells()));
}

TEST(BattleshipGunner, AfterAHitOnACornerTheNextShotIsOneOfItsFreeNeighbours) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        Gunner gunner(random);
        // Aims until the corner comes up. That spends a number of cells that differs by seed, so
        // none, one or both of the corner's neighbours may be left for the hunt.
        while (gunner.aim() != Cell{0, 0}) {
        }
        gunner.remember({0, 0});
        std::vector<Cell> free;
        for (const Cell cell : {Cell{1, 0}, Cell{0, 1}}) {
            if (std::ranges::count(gunner.bombs(), cell) > 0) free.push_back(cell);
        }
        // A copy, because the aims below take cells off the gunner's own list.
        const std::vector<Cell> rest(gunner.bombs().begin(), gunner.bombs().end());
        for (std::size_t i = 0; i < free.size(); ++i)
            EXPECT_THAT(free, testing::Contains(gunner.aim().value()));
        // Then the hunt is over, and the list is taken from its front.
        const auto front =
            std::ranges::find_if(rest, [&](Cell cell) { return std::ranges::count(free, cell) == 0; });
        // When only neighbours were left, or nothing at all, there is no front to check.
        if (front != rest.end()) {
            EXPECT_EQ(gunner.aim(), *front) << seed;
        }
    }
}

/// A match of the rules alone: the scripted player's fleet and hunt against the computer's.
bool playerWins(std::uint64_t seed) {
    // The one generator decides the computer's fleet, its aim and who begins, so a seed replays
    // the whole match.
    Random random(seed);
    Sea mine(HIDING_PLACES);
    Sea theirs(placeAtRandom(FLEET, random));
    mine.start();
    theirs.start();
    Gunner gunner(random);
    bool playersTurn = random.uniform() > 0.5;
    while (true) {
        if (playersTurn) {
            theirs.shoot(SeaView::of(theirs).bestShot());
            if (theirs.tilesUnderShips() == 0) return true;
        } else {
            // The list cannot run dry here: it holds every cell, and the match ends at the latest
            // when the last ship cell is hit.
            const Cell cell = gunner.aim().value();
            if (mine.shoot(cell)) gunner.remember(cell);
            if (mine.tilesUnderShips() == 0) return false;
        }
        // The turn passes after a hit as well as after a miss.
        playersTurn = !playersTurn;
    }
}

TEST(BattleshipGunner, AHiddenFleetAndTheScriptedHuntBeatTheComputerAlmostAlways) {
    int wins = 0;
    constexpr int MATCHES = 400;
    for (std::uint64_t seed = 1; seed <= MATCHES; ++seed) wins += playerWins(seed);
    // Multiplying before dividing keeps the integers exact: 400 * 98 / 100 is 392, so at most 8
    // matches may be lost.
    EXPECT_GE(wins, MATCHES * 98 / 100) << wins << " of " << MATCHES;
}

// Brings each test to the placing of the fleet, with the start button ready.
class BattleshipTest : public GameFixture<Game> {
protected:
    BattleshipTest() : GameFixture({.game = "Battleship"}) {
        player->startPlay();
        driver.waitUntil([this] { return game.startButton().takesTouches(); });
        // Takes away the sounds heard so far, so that a test finds only those it causes itself.
        driver.sounds();
    }

    const BattleField& mine() const { return game.myField(); }
    Point cellOnStage(Cell cell) const { return game.stagePointOf(mine(), cell); }
    /// Drags ship `index` by whole cells.
    void dragShip(int index, Cell by) {
        // The grip is on the anchor cell, which a ship covers whether it is turned or not.
        const Berth& berth = mine().sea().ships()[index];
        const Point from = cellOnStage(berth.anchor);
        driver.drag(0.3s, {from, from + Point{by.col * TILE_SIZE, by.row * TILE_SIZE}});
    }
    // The first ship that may move by `by`, or -1 when none may. The fleet lies at random, so a
    // test has to look for a ship that suits it.
    int indexOfShipThatCanMove(Cell by) const {
        for (int index = 0; index < std::ssize(mine().ships()); ++index) {
            const Berth& berth = mine().sea().ships()[index];
            if (mine().sea().canBerth(index, berth.at(berth.anchor + by))) return index;
        }
        return -1;
    }
};

TEST_F(BattleshipTest, ADropOutsideTheSeaGoesBackWithABeepAndAFreeOneStays) {
    // A copy, since the sea's own entry is what the drag could change.
    const Berth before = mine().sea().ships()[0];
    // An anchor lies at column 5 at most, so seven columns to the left is outside the sea for any
    // placement.
    dragShip(0, {-7, 0});
    EXPECT_TRUE(mine().isBusy());
    driver.tap(game.startButton());
    EXPECT_TRUE(game.isPlacing()) << "Start Battle waits for the check";
    driver.wait(0.6s);
    EXPECT_FALSE(mine().isBusy());
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_2"));
    EXPECT_EQ(mine().sea().ships()[0].anchor, before.anchor);

    const Cell by{0, 1};
    const int movable = indexOfShipThatCanMove(by);
    ASSERT_GE(movable, 0);
    // Worked out before the drag, which changes the anchor it is based on.
    const Cell target = mine().sea().ships()[movable].anchor + by;
    dragShip(movable, by);
    EXPECT_EQ(mine().sea().ships()[movable].anchor, target);
    EXPECT_THAT(driver.sounds(), testing::Contains("waterdrip"));
}

TEST_F(BattleshipTest, ATurnThatWouldLeaveTheSeaOrCrossAShipIsShownAndUndone) {
    driver.tap(game.rotateButton());
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("space_beep_2")) << "no ship is selected";
    // Finds the first ship whose turn on its anchor is allowed, or is barred, as `free` asks. A
    // ship of 4 lying at {1, 3} is barred: turned, it would need rows 3 to 6, and the last is 5.
    const auto turnable = [this](bool free) {
        for (int index = 0; index < std::ssize(mine().ships()); ++index) {
            const Berth& berth = mine().sea().ships()[index];
            if (mine().sea().canBerth(index, berth.turn()) == free) return index;
        }
        return -1;
    };
    const int stuck = turnable(false);
    ASSERT_GE(stuck, 0);
    const Berth before = mine().sea().ships()[stuck];
    driver.tap(cellOnStage(before.anchor));
    EXPECT_EQ(mine().selected(), stuck);
    driver.tap(game.rotateButton());
    // The picture turns at once and is turned back after the check, so it is compared with the
    // berth copied before the tap.
    EXPECT_NE(mine().ships()[stuck]->isTurned(), before.turned) << "the turned ship shows for a moment";
    EXPECT_TRUE(mine().isBusy());
    driver.wait(0.6s);
    EXPECT_EQ(mine().ships()[stuck]->isTurned(), before.turned);
    EXPECT_EQ(mine().sea().ships()[stuck].anchor, before.anchor);
    EXPECT_FALSE(mine().isBusy());

    const int free = turnable(true);
    ASSERT_GE(free, 0);
    driver.tap(cellOnStage(mine().sea().ships()[free].anchor));
    // Drops the sounds of the refused turn and of the selecting tap, as the check below allows the
    // waterdrip alone.
    driver.sounds();
    driver.tap(game.rotateButton());
    EXPECT_EQ(mine().sea().ships()[free].turned, mine().ships()[free]->isTurned());
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("waterdrip"));
}

// Counts the cells shot, hit or miss.
int shotsAt(const BattleField& field) {
    int shots = 0;
    for (const Cell cell : Grid<Tile>(COLS, ROWS).cells()) shots += field.sea().isShot(cell);
    return shots;
}

int hitsOn(const BattleField& field) {
    int hits = 0;
    for (const Cell cell : Grid<Tile>(COLS, ROWS).cells()) hits += field.sea().at(cell) == Tile::fire;
    return hits;
}

TEST_F(BattleshipTest, HitOrMissTheSidesTakeOneShotEachAndTheDashboardCountsFromTheFirst) {
    driver.tap(game.startButton());
    EXPECT_FALSE(game.isPlacing());
    EXPECT_FALSE(mine().takesTouches());
    bool apart = true;
    // The condition also does the checking while the play goes on: `apart` stays false after a
    // single breach. Either side may begin, hence the absolute difference. A second shot granted
    // for a hit would show as a gap of 2, such as 5 against 3.
    player->playUntil([&] {
        const int mineShot = shotsAt(mine());
        const int theirsShot = shotsAt(game.enemyField());
        apart = apart && std::abs(mineShot - theirsShot) <= 1;
        // Before the first shot both labels read 0, although the fleets are whole.
        if (mineShot + theirsShot == 0) {
            EXPECT_TRUE(driver.sees("YOU:  0") && driver.sees("AI:  0"));
        }
        return hitsOn(mine()) + hitsOn(game.enemyField()) >= 3 && mineShot + theirsShot >= 8;
    });
    EXPECT_TRUE(apart) << "the turns alternate, hit or miss";
    driver.waitUntil([this] { return game.enemyField().takesTouches() || game.turn() == Side::computer; });
    EXPECT_TRUE(driver.sees("YOU:  " + std::to_string(mine().tilesUnderShips())));
    EXPECT_TRUE(driver.sees("AI:  " + std::to_string(game.enemyField().tilesUnderShips())));
    EXPECT_EQ(activity.score(), 0);

    // A cell already shot, burning or whirling, takes no second shot.
    driver.waitUntil([this] { return game.enemyField().takesTouches(); }, 60s);
    const BattleField& enemy = game.enemyField();
    const std::vector<Cell> cells = Grid<Tile>(COLS, ROWS).cells();
    // Always finds a cell: 8 shots in turn put at least 4 on the enemy's sea.
    const auto shot = std::ranges::find_if(cells, [&](Cell cell) { return enemy.sea().isShot(cell); });
    driver.sounds();
    driver.tap(game.stagePointOf(enemy, *shot));
    driver.wait(0.2s);
    EXPECT_THAT(driver.sounds(), testing::Not(testing::Contains("cannon_single_shot")));
    // The refused tap does not use up the player's turn.
    EXPECT_TRUE(enemy.takesTouches());
}

TEST_F(BattleshipTest, TheScriptedPlayerHidesTheFleetByTouches) {
    player->playUntil([this] { return !game.isPlacing(); });
    // The player starts the battle anyway after 16 moves, so this also proves that the plan was
    // reached within them.
    for (std::size_t i = 0; i < HIDING_PLACES.size(); ++i) {
        const Berth& berth = mine().sea().ships()[i];
        EXPECT_EQ(berth.anchor, HIDING_PLACES[i].anchor) << i;
        EXPECT_EQ(berth.turned, HIDING_PLACES[i].turned) << i;
        EXPECT_EQ(mine().ships()[i]->isTurned(), berth.turned) << i;
    }
}

TEST_F(BattleshipTest, AWinPaysForTheShipCellsLeftAndReplayBringsNewSeasAndAScoreOfNought) {
    // The condition never holds, so the battle is played until it is decided.
    player->playUntil([] { return false; });
    const Counts left = game.reported();
    ASSERT_TRUE(left.player == 0 || left.computer == 0);
    // A win with 5 ship cells left pays 100 + 10 * 5 = 150, and a defeat pays 5.
    EXPECT_EQ(activity.score(), left.computer == 0 ? 100 + 10 * left.player : 5);
    EXPECT_FALSE(game.takesTouches());
    player->playToTheEnd();
    EXPECT_EQ(recordedScores(), std::vector<int>{activity.score()});

    const std::vector<Berth> before = game.enemyField().sea().ships();
    player->startPlay();
    EXPECT_EQ(activity.score(), 0);
    EXPECT_TRUE(game.isPlacing());
    // The gunner's list is full again, one entry for each of the 6 by 6 cells, and no hit is
    // remembered from the last battle.
    EXPECT_EQ(game.gunner().bombs().size(), 36u);
    EXPECT_TRUE(game.gunner().fireCoords().empty());
    EXPECT_TRUE(driver.sees("YOU:  0") && driver.sees("AI:  0"));
    EXPECT_FALSE(game.enemyField().showing());
}

// The battle halts when the tutorial has seen enough, so that no shot lands in its last scene, where nobody
// plays, and no blast is left on the field when the screen slides away.
TEST(BattleshipTutorial, TheBattleHaltsBeforeTheLastScene) {
    Driver driver({.game = "Battleship"});
    ScriptedPlayer::forRunningGame(driver)->takeTutorial(3);
    const auto& tutorial = *driver.find<BaseInstruction>();
    ASSERT_EQ(tutorial.scene(), 3);
    // The cast to a reference throws if the demo is not this game, which fails the test at once.
    const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
    // Six ship cells are still afloat, so the battle was halted and not won.
    EXPECT_EQ(demo.enemyField().tilesUnderShips(), 6);
    // Forgets the shots of the earlier scenes, so that the eight seconds below are judged alone.
    driver.sounds();
    driver.wait(8s);
    const std::vector<std::string> heard = driver.sounds();
    EXPECT_THAT(heard, testing::Not(testing::Contains("cannon_single_shot")));
    EXPECT_THAT(heard, testing::Not(testing::Contains("bomb_explosion")));
}

// The tutorial's demo is the play's view at its own size from the top-left corner, its fields where the play
// lays them; the band lies over their top edge at 720.
TEST(BattleshipTutorial, TheDemoStandsAtItsOwnSizeAsThePlayDoes) {
    // The expected corner is the origin, whatever number the check passes in.
    expectTheDemoPlaced("Battleship", 1, [](double) { return Point{}; });
}

}  // namespace
}  // namespace velko::battleship
