/*
 * Tests Videzazo from its piece geometry up to whole plays. The first tests call coordsOf(),
 * parseFigure() and coverage() directly on small grids. The later ones run the game through a
 * driver, with a scripted player or with solveFigure() and placePiece() supplying the moves.
 * Touches count only once the board takes them, so the play tests wait for that first, and again
 * after a figure is covered. The last test leaves the play and measures the title picture at two
 * screen heights.
 */
#include "activity/imagination/videzazo/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseGameOver.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

namespace velko::videzazo {
namespace {

using testing::ElementsAre;

// Builds the expected grid from rows written as they look. The width comes from the first row, so
// there must be at least one row and none may be shorter than the first: the indexing is
// unchecked.
Grid<Quarters> matrix(std::vector<std::vector<Quarters>> rows) {
    Grid<Quarters> grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (const Cell cell : grid.cells()) grid[cell] = rows[cell.row][cell.col];
    return grid;
}

// Each number holds the four quarters of one cell as bits. A half turn reverses the order of the
// cells and moves each bit two places round, so from angle 1 to angle 3 piece 0's corner cell 1100
// becomes 0011 in the opposite corner, while a full cell 1111 stays full.
TEST(VidezazoPieces, EachTurnIsAQuarterTurnClockwise) {
    EXPECT_EQ(coordsOf(0, 1), matrix({{0b1100, 0b1111}, {0b0000, 0b1100}}));
    EXPECT_EQ(coordsOf(0, 3), matrix({{0b0011, 0b0000}, {0b1111, 0b0011}}));
    EXPECT_EQ(coordsOf(2, 1), matrix({{0b0011}, {0b1001}}));
    EXPECT_EQ(coordsOf(1, 3), matrix({{0b0110}, {0b1100}}));
    EXPECT_EQ(coordsOf(3, 1), matrix({{0b0110}, {0b1111}, {0b1001}}));
    // A half turn leaves this piece as it was, so its four angles give only two shapes.
    EXPECT_EQ(coordsOf(3, 2), coordsOf(3, 0));
    EXPECT_EQ(coordsOf(5, 3), matrix({{0, 0b0110}, {0b0110, 0b1111}, {0b1100, 0b1111}, {0, 0b1100}}));
    for (int angle = 1; angle < 4; ++angle) EXPECT_EQ(coordsOf(6, angle), coordsOf(6, 0));
    // Angles wrap round: four quarter turns are the same as none.
    EXPECT_EQ(coordsOf(4, 4), coordsOf(4, 0));
}

TEST(VidezazoPieces, OnlyQuartersInsideTheGridCount) {
    const Figure square = parseFigure(R"({"rows": 2, "cols": 2, "empties": [], "exceptions": []})");
    // The square piece covers half of each cell; sticking out by a column, it covers two quarters fewer.
    const Figure inside = coverage(square, {{6, {{0, 0}, 0}}});
    // The first square has one column inside the grid, the second none at all. What sticks out is
    // dropped rather than wrapped into the next row or column, so cell (0, 0) stays empty.
    const Figure outside = coverage(square, {{6, {{1, 0}, 0}}, {6, {{2, 0}, 0}}});
    EXPECT_EQ(inside[Cell(0, 0)], 0b0110);
    EXPECT_EQ(inside[Cell(1, 1)], 0b1001);
    EXPECT_EQ(outside[Cell(1, 0)], 0b0110);
    EXPECT_EQ(outside[Cell(0, 0)], 0);
    // In a grid of two by two the indices end at 1, so an empty cell at 2 is refused while
    // parsing, before anything could index with it.
    EXPECT_THROW(parseFigure(R"({"rows": 2, "cols": 2, "empties": [[2, 0]], "exceptions": []})"), DataError);
    EXPECT_THROW(parseFigure(R"({"rows": 1, "cols": 1, "empties": [],
                                 "exceptions": [{"row": 0, "col": 0, "coord": "012"}]})"),
                 DataError);
}

class VidezazoTest : public GameFixture<Game> {
protected:
    VidezazoTest() : GameFixture({.game = "Videzazo"}) {}

    // Returns only when the board takes touches, since a drag or tap made earlier would not count.
    void startPlay() {
        player->startPlay();
        driver.waitUntil([this] { return board().takesTouches(); });
    }
    PlayGround& board() { return game.playground(); }
};

/// Every piece is centred right of the board at mid-height of the play, one stack in type order with the
/// square on top, and the top one can be picked up where it lies.
void expectOneStackRightOfTheBoard(PlayGround& board) {
    // The outer brackets matter because + binds tighter than >>. A scaled height of 720 gives 64 +
    // (656 >> 1) = 392; an odd remainder rounds down, which the tolerance of 0.5 below allows for.
    const double middle = 64 + ((scaledHeight() - 64) >> 1);
    const Node* layer = board.piece(0).parent();
    ASSERT_NE(layer, nullptr);
    for (int type = 0; type < NUM_PIECES; ++type) {
        const Piece& piece = board.piece(type);
        SCOPED_TRACE("piece " + std::to_string(type));
        ASSERT_EQ(piece.parent(), layer);
        // The index among the children is the stacking order, so the piece with the highest type
        // lies on top.
        EXPECT_EQ(layer->children().at(type).get(), &piece);
        const Point centre = piece.stageBounds().center();
        EXPECT_NEAR(centre.x, 960, 0.5);
        EXPECT_NEAR(centre.y, middle, 0.5);
    }
    // Only the top piece must offer a point to grip, as the others may be hidden beneath it.
    EXPECT_TRUE(grip(board, board.piece(NUM_PIECES - 1)));
}

// At the start of each figure, however the last one left the pieces turned and whichever was picked last.
TEST(VidezazoPile, EveryFigureStartsWithOneStackInTypeOrderRightOfTheBoard) {
    inPlayAtEachHeight<Game>("Videzazo", [](Driver& driver, Game& game, double) {
        const auto player = ScriptedPlayer::forRunningGame(driver);
        PlayGround& board = game.playground();
        driver.waitUntil([&] { return board.takesTouches(); });
        expectOneStackRightOfTheBoard(board);
        for (int figure = 2; figure <= 3; ++figure) {
            SCOPED_TRACE("figure " + std::to_string(figure));
            // Each covered figure is worth 100, so figure 2 starts from a score of 100 and figure
            // 3 from 200. The pieces are still where the solution put them at that moment, hence
            // the second wait before the stack is checked.
            player->playUntil([&] { return runningActivity().score() == 100 * (figure - 1); });
            driver.waitUntil([&] { return board.takesTouches(); }, 5s);
            expectOneStackRightOfTheBoard(board);
        }
    });
}

TEST_F(VidezazoTest, EveryShippedFigureHasSixtyFourQuartersAndIsCovered) {
    const auto groups = readGroups();
    ASSERT_THAT(groups, testing::SizeIs(3));
    EXPECT_THAT(groups[0], testing::SizeIs(1));
    for (const auto& group : groups) {
        for (const Figure& figure : group) {
            int quarters = 0;
            // Counts the set bits, one for each covered quarter, so 64 is the area of 16 whole
            // cells. The matrices in the first test give types 0, 1, 2, 3, 5 and 6 areas of 8, 4,
            // 4, 8, 16 and 8, together 48, which leaves at least 16 for type 4 to cover.
            for (const Quarters cell : figure) quarters += std::popcount(cell);
            EXPECT_EQ(quarters, 64);
            const auto solution = solveFigure(figure);
            ASSERT_TRUE(solution);
            std::vector<std::pair<int, Placement>> placed;
            for (int type = 0; type < NUM_PIECES; ++type) placed.emplace_back(type, (*solution)[type]);
            // Laying the solution out again checks the solver against coverage(), cell by cell,
            // instead of trusting that it returned something.
            EXPECT_EQ(coverage(figure, placed), figure);
        }
    }
}

TEST_F(VidezazoTest, APieceHalfACellOutsideTheGridSnapsOntoItAndATurnSnapsToo) {
    startPlay();
    // The square piece is on top of the stack.
    const Piece& square = board().piece(6);
    const Point from = *grip(board(), square);
    const Rect box = square.bounds();
    // Its corner 39 units left of and above the grid: it snaps onto the first cell.
    const Point by = board().toStage(Point{-39, -39}) - board().toStage(box.at(TOP_LEFT));
    driver.drag(0.5s, {from, from + by});
    ASSERT_TRUE(board().placementOf(6));
    EXPECT_EQ(board().placementOf(6)->cell, Cell(0, 0));

    // The parallelogram, turned where it lies, snaps where its box now is.
    const Piece& parallelogram = board().piece(3);
    // The tap picks the piece, and the rotate button then turns the picked one. At angle 1 it is
    // one column wide, as coordsOf(3, 1) is.
    driver.tap(*grip(board(), parallelogram));
    driver.tap(board().rotateButton());
    EXPECT_EQ(parallelogram.angle(), 1);
    EXPECT_EQ(parallelogram.coords().cols(), 1);
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(VidezazoTest, TheNextFigureFindsThePiecesTurnedAsTheyWereAndTheLastOneStillPicked) {
    startPlay();
    player->playUntil([this] { return activity.score() == 100; });
    std::vector<int> angles;
    std::vector<bool> glowing;
    for (int type = 0; type < NUM_PIECES; ++type) {
        angles.push_back(board().piece(type).angle());
        glowing.push_back(board().piece(type).filter().has_value());
    }
    // A filter marks the picked piece, so exactly one has it. The angles and marks are noted here,
    // after the figure is covered but before the board takes touches again, to be compared with
    // those under the next figure.
    EXPECT_EQ(std::ranges::count(glowing, true), 1);
    EXPECT_FALSE(board().takesTouches());
    driver.waitUntil([this] { return board().takesTouches(); }, 2.1s);
    EXPECT_TRUE(driver.sees("LEVEL  2"));
    for (int type = 0; type < NUM_PIECES; ++type) {
        EXPECT_EQ(board().piece(type).angle(), angles[type]) << type;
        EXPECT_EQ(board().piece(type).filter().has_value(), glowing[type]) << type;
        EXPECT_EQ(board().piece(type).alpha(), 1) << type;
    }
}

TEST_F(VidezazoTest, EachFigureEarnsAHundredAndTheClockAloneEndsThePlay) {
    startPlay();
    player->playUntil([this] { return activity.score() >= 200; });
    // The wait above accepts any score from 200 up, so this also shows that the score did not jump
    // past it.
    EXPECT_EQ(activity.score(), 200);
    // The score may be read before or after the next figure is dealt, so either level is right.
    EXPECT_TRUE(driver.sees("LEVEL  2") || driver.sees("LEVEL  3"));
    player->playToTheEnd();
    const std::vector<int> scores = recordedScores();
    ASSERT_EQ(scores.size(), 1);
    // At least one more figure after the first two shows that the play goes on until its time is
    // up. The remainder check shows that nothing but whole hundreds is added.
    EXPECT_GE(scores[0], 300);
    EXPECT_EQ(scores[0] % 100, 0);
}

// Its success comes after the end of the play: its points count, but no figure follows.
TEST_F(VidezazoTest, AFigureCoveredInTheLastSecondStillCountsAndDealsNoOther) {
    startPlay();
    const auto solution = solveFigure(board().figure());
    ASSERT_TRUE(solution);
    // Goes from the top of the stack down, so each piece is uncovered when its turn comes. Piece
    // 0, the lowest, is held back, which leaves the figure one piece short until the last second.
    for (int type = NUM_PIECES - 1; type > 0; --type) placePiece(driver, board(), type, (*solution)[type]);
    driver.waitForText("TIME  1", 300s);
    placePiece(driver, board(), 0, (*solution)[0]);
    // The overlay may exist before it is ready, so its taking touches is what tells that the play
    // is over and the score can be read.
    driver.waitUntil([this] {
        const auto* over = driver.find<BaseGameOver>();
        return over && over->takesTouches();
    });
    EXPECT_THAT(recordedScores(), ElementsAre(100));
    EXPECT_EQ(activity.level(), 1);
}

}  // namespace
}  // namespace velko::videzazo

namespace velko::videzazo {
namespace {

// The title's figures stand side by side at their own size in name order, each in the middle of its fifth of
// the width with its bottom on the quarter line.
TEST(VidezazoTitle, TheFiguresStandInTheirColumnsOnTheQuarterLine) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "Videzazo", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const std::vector<Texture> samples = textures("smaple_");
        ASSERT_EQ(std::ssize(samples), 5);
        std::vector<const Image*> figures;
        for (const Image* image : driver.findAll<Image>()) {
            // Other images in the picture, such as a background, are left out by their texture.
            if (picture.contains(*image) && std::ranges::find(samples, image->texture()) != samples.end()) {
                figures.push_back(image);
            }
        }
        ASSERT_EQ(std::ssize(figures), 5) << height;
        // The search need not return the images from left to right, so they are sorted before
        // being matched with the textures by index.
        std::ranges::sort(figures, {}, [](const Image* image) { return image->stageBounds().x; });
        for (int i = 0; i < 5; ++i) {
            const Rect shown = figures[i]->stageBounds();
            EXPECT_EQ(figures[i]->texture(), samples[i]) << height << " figure " << i;
            // A fifth of 1280 is 256, so the centres lie at 128, 384, 640, 896 and 1152.
            EXPECT_NEAR(shown.center().x, 256 * i + 128, 1e-6) << height << " figure " << i;
            EXPECT_NEAR(shown.bottom(), height / 4, 1e-6) << height << " figure " << i;
            EXPECT_NEAR(shown.width, samples[i].size().width, 1e-6) << height << " figure " << i;
        }
    }
}

}  // namespace
}  // namespace velko::videzazo
