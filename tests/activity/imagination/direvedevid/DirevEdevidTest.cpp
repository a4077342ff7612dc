#include <map>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"

namespace velko::direvedevid {
namespace {

/// A field whose cells are all inside, with veggies where the rows say: a digit is a kind, "." a free cell.
/// The one target lies wherever the shuffle puts it.
Field fieldOf(const std::vector<std::string>& rows) {
    Random random(1);
    std::vector<std::string> map;
    for (const std::string& row : rows) map.push_back(std::string(row.size(), '#'));
    Field field({.map = map, .types = 3, .targets = 1, .pairs = {1}}, random);
    // The drops put kind 0, 1 and 2 on free cells in turn; move each where the rows want it.
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int col = 0; col < std::ssize(rows[row]); ++col) {
            if (rows[row][col] == '.') continue;
            const int kind = rows[row][col] - '0';
            for (;;) {
                const auto dropped = field.drop();
                const Cell cell = dropped->front().cell;
                if (dropped->front().kind != kind) {
                    field.remove({cell});
                    continue;
                }
                if (cell != Cell{col, row}) {
                    if (!field.isFree({col, row})) field.remove({Cell{col, row}});
                    field.move(cell, {col, row});
                }
                break;
            }
        }
    }
    return field;
}

TEST(DirevEdevidField, EachKindLeadsItsOwnDropWithTheLowestOthers) {
    using Groups = std::vector<std::vector<int>>;
    EXPECT_EQ(dropGroups(3, {2, 1}), (Groups{{0, 0, 1}, {1, 1, 0}, {2, 2, 0}}));
    EXPECT_EQ(dropGroups(4, {2, 2, 1}),
              (Groups{{0, 0, 1, 1, 2}, {1, 1, 0, 0, 2}, {2, 2, 0, 0, 1}, {3, 3, 0, 0, 1}}));
    // A fourth count is not used.
    EXPECT_EQ(dropGroups(4, {2, 1, 1, 1}).front(), (std::vector<int>{0, 0, 1, 2}));
}

TEST(DirevEdevidField, AMapIsReadTheSameWhateverEndsItsLines) {
    const std::vector<std::string> rows{"@@@@", "@##@", "@@@@"};
    for (const char* text :
         {"@@@@\n@##@\n@@@@", "@@@@\r\n@##@\r\n@@@@\r\n", "\n    @@@@\n    @##@\n    @@@@\n  "}) {
        EXPECT_EQ(mapRows(text), rows);
    }
    EXPECT_THROW(mapRows("@@@@\n@##\n"), DataError);
}

TEST(DirevEdevidField, ARowAndAColumnThroughTheCellGoTogetherAndOthersStay) {
    const Field field = fieldOf({
        "..0..",
        "..0..",
        "00.00",
        "111..",
    });
    // The veggie that would stand in the middle makes a row of five and a column of three.
    EXPECT_EQ(field.lineThrough({2, 2}, 0).size(), 7u);
    EXPECT_EQ(field.lineThrough({2, 3}, 1).size(), 3u);
    // A run ends at a free cell or another kind.
    EXPECT_TRUE(field.lineThrough({4, 3}, 1).empty());
    EXPECT_TRUE(field.lineThrough({2, 2}, 1).empty());
}

TEST(DirevEdevidField, AVeggieWalksOnlyOverFreeCells) {
    const Field field = fieldOf({
        "0.1..",
        "11...",
        ".....",
    });
    EXPECT_EQ(field.wayTo({2, 0}, {4, 2}).value().size(), 5u);
    // The veggie in the corner can reach only the cell beside it, which the others wall in.
    EXPECT_EQ(field.wayTo({0, 0}, {1, 0}).value().size(), 2u);
    EXPECT_FALSE(field.wayTo({0, 0}, {4, 2}));
    EXPECT_FALSE(field.wayTo({2, 0}, {0, 1}));
}

TEST(DirevEdevidField, ALevelIsWonWithoutTargetsAndLostWithoutRoom) {
    Random random(3);
    const std::vector<std::string> map{"@@@@@@", "@####@", "@@@@@@"};
    Field field({.map = map, .types = 1, .targets = 1, .pairs = {1}}, random);
    EXPECT_EQ(field.targetsLeft(), 1);
    EXPECT_EQ(field.check(), LevelEnd::dropNext);
    ASSERT_TRUE(field.drop());
    ASSERT_TRUE(field.drop());
    EXPECT_EQ(field.check(), LevelEnd::lost);
    std::vector<Cell> target;
    for (int col = 1; col <= 4; ++col) {
        if (field.isTarget({col, 1})) target.push_back({col, 1});
    }
    field.remove(target);
    EXPECT_EQ(field.check(), LevelEnd::won);
    // A drop for which there is no room places nothing.
    ASSERT_TRUE(field.drop());
    ASSERT_TRUE(field.drop());
    EXPECT_FALSE(field.drop());
    EXPECT_EQ(field.freeCells(), 0);
}

class DirevEdevidTest : public GameFixture<Game> {
protected:
    DirevEdevidTest() : GameFixture({.game = "DirevEdevid"}) {}
};

TEST_F(DirevEdevidTest, TheShippedFieldsAreRingedByOutsideCells) {
    constexpr std::array CELLS{28, 38, 40, 51, 50};
    ASSERT_EQ(game.levels().size(), CELLS.size());
    for (std::size_t i = 0; i < CELLS.size(); ++i) {
        const std::vector<std::string>& map = game.levels()[i].map;
        int cells = 0;
        for (int row = 0; row < std::ssize(map); ++row) {
            for (int col = 0; col < std::ssize(map[row]); ++col) {
                const bool edge =
                    row == 0 || col == 0 || row == std::ssize(map) - 1 || col == std::ssize(map[row]) - 1;
                if (map[row][col] != '#') continue;
                ++cells;
                EXPECT_FALSE(edge) << "level " << i + 1;
            }
        }
        EXPECT_EQ(cells, CELLS[i]) << "level " << i + 1;
    }
}

// The board takes its first touch once the first drop has landed.
TEST_F(DirevEdevidTest, TheFirstDropLandsBeforeAVeggieCanBeMoved) {
    player->startPlay();
    EXPECT_FALSE(game.playground().takesTouches());
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_GT(game.playground().field().veggies(), 0);
}

TEST_F(DirevEdevidTest, AFieldWonBringsTheSecondsLeftAndTheNextHasTenMore) {
    player->startPlay();
    player->playUntil([this] { return activity.level() == 2; });
    driver.wait(2.1s);
    EXPECT_EQ(activity.remainedTime(), 50);
    EXPECT_GT(activity.score(), 0);
}

// After a time-out and Replay, the new field has no veggie selected from the old.
TEST_F(DirevEdevidTest, AReplayForgetsTheSelection) {
    player->startPlay();
    driver.waitUntil([this] { return isReady(game); });
    const Field& field = game.playground().field();
    for (const Cell cell : Grid<bool>(field.cols(), field.rows()).cells()) {
        if (!field.kindAt(cell)) continue;
        driver.tap(cellOnStage(game, cell));
        break;
    }
    ASSERT_TRUE(game.playground().selected());
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 60s);
    player->startPlay();
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_FALSE(game.playground().selected());
}

// The child lines veggies up by their pictures: the farm round the field, which the play shows beside it on
// a short screen and in the lane below it on a tall one, holds no patch of the carrot's own orange, where a
// carrot in the harvest basket would be taken for one of the field's. Such a carrot shows some 35 points of
// it; the rest of the farm a few.
TEST(DirevEdevidFarm, TheFarmRoundTheFieldHoldsNoCarrotOrange) {
    constexpr double NEAR = 12;
    constexpr int TRACE = 15;
    Driver driver({.game = "DirevEdevid"});
    std::map<std::array<int, 3>, int> count;
    forEachSolidPixel(texture("veggi_carrot"), 255,
                      [&count](const std::array<int, 3>& rgb) { ++count[rgb]; });
    const auto [r, g, b] = std::ranges::max_element(count, {}, [](const auto& c) { return c.second; })->first;
    const std::array carrot{static_cast<Color>(r << 16 | g << 8 | b)};
    for (const char* farm : {"farm_side", "farm_lane"})
        EXPECT_LT(pointsNear(texture(farm), carrot, NEAR).front(), TRACE) << farm;
}

}  // namespace
}  // namespace velko::direvedevid
