/*
 * Checks how a river is laid out and loaded, then how the lion crosses it in play and in the
 * tutorial. The lion stands at column -1 before the river, and each right tap takes him one column
 * on; a tap on water sinks him and the level is dealt again. The tests read the stones from the
 * river itself, so they can choose a right or a wrong plank at will.
 */
#include <pugixml.hpp>

#include "Player.h"
#include "activity/GameFixture.h"
#include "engine/assets/DataError.h"
#include "engine/ui/Button.h"

namespace velko::dungeonescape {
namespace {

TEST(DungeonEscapeRiver, ItsStonesNeverAllLieInOneRow) {
    Random random(3);
    for (const Level level : {Level{2, 2}, Level{6, 2}, Level{3, 3}}) {
        // The layout is random, so one draw proves little; 200 of each size make a single-row
        // river hard to miss.
        for (int draw = 0; draw < 200; ++draw) {
            const River river(level, random);
            bool apart = false;
            for (int col = 0; col < River::COLS; ++col) {
                int stones = 0;
                for (int row = 0; row < level.rows; ++row) {
                    const River::Kind kind = river.kindAt(col, row);
                    // The columns past the level's own are paved, and only those.
                    EXPECT_EQ(kind == River::Kind::paved, col >= level.cols);
                    stones += kind == River::Kind::stone;
                }
                if (col >= level.cols) continue;
                EXPECT_EQ(stones, 1);
                // Compares each column with the first: stones in rows 1, 1, 0 come apart at the
                // third column.
                apart = apart || river.stoneRow(col) != river.stoneRow(0);
            }
            EXPECT_TRUE(apart);
        }
    }
}

// A river of one row, or of one hidden column, could never keep its stones out of a single row.
TEST(DungeonEscapeRiver, ALevelThatCannotBeLaidOutIsRefusedAtLoad) {
    for (const char* level :
         {R"({"cols": 1, "rows": 3})", R"({"cols": 3, "rows": 1})", R"({"cols": 7, "rows": 2})"}) {
        pugi::xml_document document;
        document.load_string(("<data><level>" + std::string(level) + "</level></data>").c_str());
        EXPECT_THROW(readLevels(document.document_element()), DataError) << level;
    }
    // Two by two is the smallest river whose stones can lie apart. That it loads shows the
    // refusals above come from the sizes and not from the form of the data.
    pugi::xml_document document;
    document.load_string(R"(<data><level>{"cols": 2, "rows": 2}</level></data>)");
    EXPECT_EQ(readLevels(document.document_element()).size(), 1u);
}

class DungeonEscapeTest : public GameFixture<Game> {
protected:
    DungeonEscapeTest() : GameFixture({.game = "DungeonEscape"}) { player->startPlay(); }

    const PlayGround& board() const { return game.playground(); }
    // nextPlank gives null while the lion moves or the board takes no touches, so this also waits
    // out his walk ashore.
    void waitForTurn() {
        driver.waitUntil([this] { return nextPlank(game) != nullptr; });
    }
};

// A tap while he walks in still lands him in the middle of his cell.
TEST_F(DungeonEscapeTest, AnEarlyTapLandsTheLionOnTheCellsCentre) {
    driver.waitUntil([this] { return board().takesTouches(); });
    driver.wait(0.25s);
    const int row = board().river().stoneRow(0);
    // Without this guard a faster walk would let the test pass on a lion who already stood still.
    ASSERT_LT(board().lion().x(), board().centerOf(-1, 0).x - 5) << "still walking in";
    driver.tap(*board().plankAt(0, row));
    driver.waitUntil([this] { return board().lion().col == 0; });
    EXPECT_DOUBLE_EQ(board().lion().x(), board().centerOf(0, row).x);
    // His y lies on the lower edge of the cell, half a tile below its centre.
    EXPECT_DOUBLE_EQ(board().lion().y(), board().centerOf(0, row).y + PlayGround::TILE_SIZE / 2);
}

TEST_F(DungeonEscapeTest, APlankOutOfTurnIsRefusedAndWaterSinksTheLion) {
    waitForTurn();
    // Column 1 is out of turn, as the lion at column -1 may only go to column 0.
    driver.tap(*board().plankAt(1, 0));
    driver.wait(0.1s);
    EXPECT_EQ(board().lion().col, -1);
    EXPECT_TRUE(board().takesTouches());
    // The other row of a river of two: a stone in row 0 gives water in row 1, and the reverse. It
    // holds only for levels with two rows.
    const int water = 1 - board().river().stoneRow(0);
    driver.tap(*board().plankAt(0, water));
    driver.wait(0.6s);
    EXPECT_TRUE(board().lion().isSinking());
    driver.wait(0.5s);
    EXPECT_EQ(activity.score(), 0) << "never below 0";
    EXPECT_EQ(board().plankAt(1, 0), nullptr) << "the board is empty";
    waitForTurn();
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(DungeonEscapeTest, ACrossingPaysEachStepAndTheCrossing) {
    player->playUntil([this] { return activity.level() == 2; });
    // Two hidden columns at 5 points a step and 50 for the crossing make 60.
    EXPECT_EQ(activity.score(), 2 * 5 + 50);
}

TEST(DungeonEscapeTutorial, AFallDealsTheRiverAgainAndACrossingGoesOnByItself) {
    Driver driver({.game = "DungeonEscape"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(2);
    auto* tutorial = driver.find<Tutorial<Game>>();
    ASSERT_NE(tutorial, nullptr);
    const Game& demo = tutorial->demo();
    driver.waitUntil([&] { return nextPlank(demo) != nullptr; });
    const int water = 1 - demo.playground().river().stoneRow(0);
    driver.tap(*demo.playground().plankAt(0, water));
    driver.waitUntil([&] { return nextPlank(demo) != nullptr; });
    // The fall puts the lion back at the start without leaving the scene.
    EXPECT_EQ(demo.playground().lion().col, -1);
    EXPECT_EQ(tutorial->scene(), 2);
    // The frame limit ends the loop if the scene never changes, and the check below then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 900 && tutorial->scene() == 2; ++frame) {
        if (const Node* plank = nextPlank(demo)) driver.tap(*plank);
        driver.step();
    }
    EXPECT_EQ(tutorial->scene(), 3);
    EXPECT_FALSE(tutorial->playButton().visible());
    // Points won in the demo must not reach the real score.
    EXPECT_EQ(runningActivity().score(), 0);
}

}  // namespace
}  // namespace velko::dungeonescape
