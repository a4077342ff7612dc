#include <algorithm>
#include <cmath>
#include <functional>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "activity/composition/zadiz/Game.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko::zadiz {
namespace {

using testing::ElementsAre;

/// Lays a piece that must fit, and returns what its loop is worth.
int lay(Board& board, int kind, int orientation, Cell pivot) {
    EXPECT_TRUE(board.fits(kind, orientation, pivot));
    return tileCount(board.place(kind, orientation, pivot));
}

Cell turnedClockwise(Cell offset) {
    return {-offset.row, offset.col};
}

Direction turnedClockwise(Direction side) {
    return static_cast<Direction>((static_cast<int>(side) + 1) % 4);
}

TEST(ZadizPieces, EachIsOneRunOfTrackFromItsFirstCellAndTurnsClockwise) {
    for (int kind = 0; kind < NO_KINDS; ++kind) {
        for (int orientation = 0; orientation < NO_ORIENTATIONS; ++orientation) {
            const Layout& layout = layoutOf(kind, orientation);
            for (std::size_t i = 1; i < layout.size(); ++i) {
                const Cell step = layout[i].offset - layout[i - 1].offset;
                const auto side = std::ranges::find_if(
                    DIRECTIONS, [step](Direction direction) { return Cell{}.neighbor(direction) == step; });
                ASSERT_NE(side, DIRECTIONS.end()) << kind << " " << orientation << " cell " << i;
                EXPECT_TRUE(opensTo(layout[i - 1].code, *side))
                    << kind << " " << orientation << " cell " << i;
                EXPECT_TRUE(opensTo(layout[i].code, opposite(*side)))
                    << kind << " " << orientation << " cell " << i;
            }
            const Layout& next = layoutOf(kind, (orientation + 1) % NO_ORIENTATIONS);
            for (std::size_t i = 0; i < layout.size(); ++i) {
                EXPECT_EQ(next[i].offset, turnedClockwise(layout[i].offset)) << kind << " " << orientation;
                for (const Direction side : openings(layout[i].code)) {
                    EXPECT_TRUE(opensTo(next[i].code, turnedClockwise(side))) << kind << " " << orientation;
                }
            }
        }
    }
}

TEST(ZadizBoard, FourCornersCloseALoopWorthFiveAndLeaveTheirCellsEmpty) {
    Board board;
    EXPECT_EQ(lay(board, 0, 0, {3, 2}), 0);
    EXPECT_EQ(lay(board, 0, 1, {4, 2}), 0);
    EXPECT_EQ(lay(board, 0, 3, {3, 3}), 0);
    EXPECT_EQ(lay(board, 0, 2, {4, 3}), 5);
    EXPECT_TRUE(std::ranges::all_of(board.grid(), [](const Code& code) { return code == EMPTY; }));
}

TEST(ZadizBoard, TheFrameOfASquareOfThreeIsWorthNine) {
    Board board;
    EXPECT_EQ(lay(board, 2, 0, {2, 2}), 0);  // the top-left corner with its arms
    EXPECT_EQ(lay(board, 0, 1, {4, 2}), 0);
    EXPECT_EQ(lay(board, 1, 1, {4, 3}), 0);
    EXPECT_EQ(lay(board, 0, 2, {4, 4}), 0);
    EXPECT_EQ(lay(board, 1, 2, {3, 4}), 0);
    EXPECT_EQ(lay(board, 0, 3, {2, 4}), 9);
}

TEST(ZadizBoard, TrackThatRunsOutOrComesBackThroughAClosedSideIsNoLoop) {
    Board board;
    lay(board, 0, 0, {0, 0});
    lay(board, 0, 1, {1, 0});
    lay(board, 0, 2, {1, 1});
    // The way round leads into this straight from the side, where it has no opening.
    EXPECT_EQ(lay(board, 1, 3, {0, 1}), 0);
    // This one runs off the board.
    EXPECT_EQ(lay(board, 1, 0, {10, 6}), 0);
    EXPECT_EQ(std::ranges::count(board.grid(), EMPTY), COLS * ROWS - 5);
}

TEST(ZadizBoard, APieceFitsOnlyOnEmptyCellsOfTheBoard) {
    Board board;
    lay(board, 3, 0, {5, 3});
    EXPECT_FALSE(board.fits(0, 0, {5, 2}));   // on track
    EXPECT_FALSE(board.fits(3, 0, {0, 0}));   // a cell above the top row
    EXPECT_FALSE(board.fits(4, 0, {10, 0}));  // a cell beyond the right edge
    EXPECT_TRUE(board.fits(4, 0, {1, 0}));
}

constexpr Cell MIDDLE_CELL{5, 3};

class ZadizTest : public GameFixture<Game> {
protected:
    ZadizTest() : GameFixture({.game = "Zadiz"}) { player->startPlay(); }
};

TEST_F(ZadizTest, APieceLeftAloneIsLaidWhereItStandsAndTheNextCannotBe) {
    driver.waitForText("GOAL  0 / 1", 2s);
    driver.waitUntil([this] { return game.playground().currentBlock() != nullptr; });
    driver.wait(7.5s);
    EXPECT_NE(game.playground().currentBlock(), nullptr);
    driver.wait(1s);
    EXPECT_NE(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
    driver.wait(8.5s);
    EXPECT_FALSE(game.takesTouches());
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), ElementsAre(5));
}

TEST_F(ZadizTest, EachPieceHasEightSecondsAndTheFifthLevelSeven) {
    driver.waitUntil([this] { return game.playground().currentBlock() != nullptr; });
    EXPECT_EQ(game.remainedTime(), 8);
    driver.waitForText("TIME  8", 0.1s);
    driver.wait(1s);
    driver.waitForText("TIME  7", 0.1s);
    game.prepare(5);
    EXPECT_EQ(game.remainedTime(), 7);
    EXPECT_EQ(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
}

TEST_F(ZadizTest, TrackLaidInOneLevelStaysForTheNextAndGoesOnlyWithTheFirst) {
    driver.waitUntil([this] { return game.playground().currentBlock() != nullptr; });
    driver.wait(8.2s);
    ASSERT_NE(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
    game.prepare(2);
    EXPECT_NE(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
    EXPECT_EQ(game.noLoops(), 0);
    game.prepare(1);
    EXPECT_EQ(game.playground().board().grid()[MIDDLE_CELL], EMPTY);
}

class ZadizTutorialTest : public GameFixture<Game> {
protected:
    ZadizTutorialTest() : GameFixture({.game = "Zadiz"}) {}
};

TEST_F(ZadizTutorialTest, ADemoThatJamsIsDealtAgainFromAnEmptyBoard) {
    player->takeTutorial(2);
    Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    driver.waitUntil([&demo] { return demo.playground().currentBlock() != nullptr; });
    driver.sounds();
    // The first piece is laid on the middle cell, and the second cannot be.
    driver.wait(16.7s);
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    EXPECT_EQ(demo.playground().board().grid()[MIDDLE_CELL], EMPTY);
    driver.wait(1.1s);
    ASSERT_NE(demo.playground().currentBlock(), nullptr);
    EXPECT_EQ(demo.playground().currentBlock()->kind(), 0);
    EXPECT_TRUE(demo.takesTouches());
    EXPECT_EQ(tutorial.scene(), 2);
    EXPECT_FALSE(tutorial.nextArrow().visible());
}

// While the goal is told, the tutorial shows the demo's empty board with its ready sign, in its frame, and
// nothing more.
TEST_F(ZadizTutorialTest, TheGoalIsToldOverTheEmptyBoardAlone) {
    player->takeTutorial(1);
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<const Game&>(tutorial.demo());
    ASSERT_EQ(tutorial.gameContainer().children().size(), 3u);
    EXPECT_EQ(tutorial.gameContainer().children().back().get(), &demo);
    EXPECT_EQ(demo.playground().currentBlock(), nullptr);
    EXPECT_TRUE(std::ranges::all_of(demo.playground().board().grid(),
                                    [](const Code& code) { return code == EMPTY; }));
    EXPECT_FALSE(demo.takesTouches());
}

// The demo stands at three quarters of its size in the middle of the screen, at either height, in the frame
// that the play draws round the board at 93, 232, under it at its scale.
TEST(ZadizTutorialLayout, TheDemoStandsAtThreeQuartersInTheMiddleInItsFrame) {
    constexpr double SCALE = 0.75;
    constexpr Point BOARD_IN_PICTURE{93, 232};
    inTutorialAtEachHeight("Zadiz", 1, [&](Driver&, const BaseInstruction& tutorial, double height) {
        const Game& demo = dynamic_cast<const Game&>(tutorial.demo());
        EXPECT_DOUBLE_EQ(demo.scaleX(), SCALE);
        EXPECT_DOUBLE_EQ(demo.scaleY(), SCALE);
        // Its size at that scale, as a new demo has it before it is dealt.
        const Ptr<Game> fresh = make<Game>(BaseGame::Role::demo);
        fresh->setScale(SCALE);
        const Size size = fresh->bounds().size();
        EXPECT_DOUBLE_EQ(demo.x(), std::floor((1280 - size.width) / 2));
        EXPECT_DOUBLE_EQ(demo.y(), std::floor((height - size.height) / 2));
        const Rect board = demo.playground().stageBounds();
        const Rect picture = tutorial.gameContainer().children()[1]->children().back()->stageBounds();
        EXPECT_NEAR(board.x - picture.x, SCALE * BOARD_IN_PICTURE.x, 0.5);
        EXPECT_NEAR(board.y - picture.y, SCALE * BOARD_IN_PICTURE.y, 0.5);
        EXPECT_NEAR(board.width, SCALE * PlayGround::SIZE.width, 0.01);
        EXPECT_NEAR(board.height, SCALE * PlayGround::SIZE.height, 0.01);
    });
}

// Round the board's frame lies the playroom, whose toys stand whole on the screen below the band, beside the
// frame's place and on none of it, from the scale of the frame's own toys up to their whole size, at either
// height; only the rug lies in the frame's place, on the floor behind the frame's toys and wholly above its
// board, on the tall screen where the track stands above the frame. The frame shows what the play shows at
// this height down to the row of toys along the table's front, and ends on the screen.
TEST(ZadizTutorialLayout, ThePlayroomsToysStandWholeBesideTheFrame) {
    constexpr double BAND = 96;
    inTutorialAtEachHeight("Zadiz", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& layers = tutorial.gameContainer().children();
        ASSERT_EQ(layers.size(), 3u);
        const Rect screen{0, BAND, 1280, height - BAND};
        constexpr double FRONT_ROW = 834;  // in the table's picture, drawn 960 tall and centred
        ASSERT_TRUE(layers[1]->clipRect().has_value());
        EXPECT_EQ(*layers[1]->clipRect(),
                  (Rect{0, 0, 1280, std::min(height, FRONT_ROW - std::trunc((960 - height) / 2))}));
        const Rect table{layers[1]->position(), layers[1]->clipRect()->size() * layers[1]->scaleX()};
        EXPECT_LE(table.bottom(), height);
        constexpr double FRAME_RIM = 12;  // the frame's wood round the board, at the demo's scale
        const Rect board = dynamic_cast<const Game&>(tutorial.demo()).playground().stageBounds();
        const std::vector<const Image*> rugs = drawingsOf(driver.findAll<Image>(), {"room_rug"});
        ASSERT_EQ(rugs.size(), height < 960 ? 0U : 1U);
        int toys = 0;
        int larger = 0;
        for (const Image* toy : driver.findAll<Image>()) {
            if (!layers.front()->contains(*toy)) continue;
            ++toys;
            const Rect over = toy->stageBounds();
            EXPECT_EQ(over.intersection(screen), over) << over.x << ", " << over.y;
            if (std::ranges::find(rugs, toy) != rugs.end()) {
                EXPECT_LE(over.bottom(), board.y - FRAME_RIM) << over.x << ", " << over.y;
                EXPECT_FALSE(over.intersects(tutorial.nextArrow().stageBounds()));
                EXPECT_FALSE(toy->takesTouches());
                continue;
            }
            EXPECT_FALSE(over.intersects(table)) << over.x << ", " << over.y;
            EXPECT_FALSE(over.intersects(tutorial.nextArrow().stageBounds())) << over.x << ", " << over.y;
            EXPECT_FALSE(toy->takesTouches());
            EXPECT_GE(toy->scaleX(), layers[1]->scaleX());
            EXPECT_LE(toy->scaleX(), 1);
            larger += toy->scaleX() > layers[1]->scaleX() ? 1 : 0;
        }
        EXPECT_GE(toys, 3);
        // The rooms beside the table are wide enough for the blocks and the chest to stand larger than the
        // table's toys.
        EXPECT_GE(larger, 2);
    });
}

// The playroom's toys and the board's frame stand on the tutorial's paper, which shows in every corner of the
// screen below the band, at either height, and across the frame's place round the board: the play's table is
// not laid in the tutorial.
TEST(ZadizTutorialLayout, ThePaperShowsRoundTheFrameAndTheToys) {
    constexpr double BAND = 96;
    inTutorialAtEachHeight("Zadiz", 1, [&](Driver& driver, const BaseInstruction& tutorial, double height) {
        const std::vector<Point> corners{
            {2, BAND + 2}, {1277, BAND + 2}, {2, height - 3}, {1277, height - 3}};
        const auto expectClear = [&](const Node& picture) {
            if (!tutorial.gameContainer().contains(picture) || !picture.visible()) return;
            const Rect over = picture.stageBounds();
            for (const Point& corner : corners) {
                EXPECT_FALSE(over.contains(corner)) << corner.x << ", " << corner.y;
            }
        };
        for (const Image* image : driver.findAll<Image>()) expectClear(*image);
        for (const Shape* shape : driver.findAll<Shape>()) expectClear(*shape);
        for (const Image* table : drawingsOf(driver.findAll<Image>(), {"wood6"})) {
            EXPECT_FALSE(tutorial.contains(*table));
        }
    });
}

// The title lays the five kinds unturned and unscaled in a row, each centred on its bounds at x 100, 300, ...
// 900 on the edge of the strip, at either height.
TEST(ZadizTitle, TheFiveKindsStandInARowOnTheStripsEdge) {
    inTitleAtEachHeight("Zadiz", [&](Driver& driver, double height) {
        const BaseTitle& title = *driver.find<BaseTitle>();
        std::vector<const Block*> blocks;
        for (const Block* block : driver.findAll<Block>()) {
            if (title.picture().contains(*block)) blocks.push_back(block);
        }
        ASSERT_EQ(blocks.size(), static_cast<std::size_t>(NO_KINDS));
        for (int kind = 0; kind < NO_KINDS; ++kind) {
            const Block& block = *blocks[kind];
            EXPECT_EQ(block.kind(), kind);
            EXPECT_EQ(block.orientation(), 0);
            EXPECT_DOUBLE_EQ(block.scaleX(), 1);
            const Point centre = title.picture().fromStage(block.stageBounds().center());
            EXPECT_NEAR(centre.x, 100 + 200 * kind, 0.01) << kind;
            EXPECT_NEAR(centre.y, std::floor(height / 4), 0.01) << kind;
        }
    });
}

// The country on the title's lawn stands round the five kinds and over none of them, and its trees, flowers
// and farms stand clear of one another.
TEST(ZadizTitle, TheCountryOnTheLawnCoversNoPiece) {
    inTitleAtEachHeight("Zadiz", [&](Driver& driver, double) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<Rect> pieces;
        for (const Block* block : driver.findAll<Block>()) {
            if (picture.contains(*block)) pieces.push_back(block->stageBounds());
        }
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(NO_KINDS));
        int things = 0;
        std::vector<Rect> country;
        for (const Image* image : driver.findAll<Image>()) {
            if (!picture.contains(*image)) continue;
            bool inPiece = false;
            for (const Node* up = image->parent(); up && !inPiece; up = up->parent()) {
                inPiece = dynamic_cast<const Block*>(up) != nullptr;
            }
            if (inPiece) continue;
            ++things;
            const Rect over = image->stageBounds();
            for (const Rect& piece : pieces) EXPECT_FALSE(over.intersects(piece)) << over.x << ", " << over.y;
            if (image->parent() != &picture) country.push_back(over);
        }
        EXPECT_GE(things, 8);
        EXPECT_GE(country.size(), 4U);
        for (std::size_t i = 0; i < country.size(); ++i) {
            for (std::size_t j = i + 1; j < country.size(); ++j) {
                EXPECT_FALSE(country[i].intersects(country[j]))
                    << country[i].x << ", " << country[i].y << " and " << country[j].x << ", "
                    << country[j].y;
            }
        }
    });
}

// The lawn runs from the top down under the name band and no further, so that the lower half shows the
// title's dark brown paper through its white veil, at either height.
TEST(ZadizTitle, TheLawnEndsAtTheBandsFootAndThePaperShowsBelow) {
    inTitleAtEachHeight("Zadiz", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        EXPECT_LE(picture.stageBounds().bottom(), std::floor(height / 2));
        EXPECT_GE(picture.stageBounds().bottom(), std::floor(height / 4));
    });
}

// On the low strip, where the row leaves little grass above it, the country is a few large things at one
// scale: trees that stand in the gaps between the pieces from the band's edge up, and a flock above the arch.
TEST(ZadizTitle, OnTheLowStripTheCountryStandsLargeAndAtOneScaleInTheGaps) {
    constexpr double LEAST_HEIGHT = 80;
    Driver driver({.game = "Zadiz", .size = {1280, 720}});
    const Node& picture = driver.find<BaseTitle>()->picture();
    std::vector<Rect> pieces;
    for (const Block* block : driver.findAll<Block>()) {
        if (picture.contains(*block)) pieces.push_back(block->stageBounds());
    }
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(NO_KINDS));
    std::vector<const Image*> country;
    for (const Image* image : driver.findAll<Image>()) {
        if (picture.contains(*image) && image->parent() != &picture &&
            dynamic_cast<const Block*>(image->parent()) == nullptr) {
            country.push_back(image);
        }
    }
    ASSERT_GE(country.size(), 3U);
    EXPECT_LE(country.size(), 4U);
    int inGaps = 0;
    for (const Image* thing : country) {
        EXPECT_DOUBLE_EQ(thing->scaleX(), country.front()->scaleX());
        const Rect over = thing->stageBounds();
        EXPECT_GE(over.height, LEAST_HEIGHT) << over.x;
        for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
            if (over.x >= pieces[k].right() && over.right() <= pieces[k + 1].x) ++inGaps;
        }
    }
    EXPECT_GE(inGaps, 3);
}

}  // namespace
}  // namespace velko::zadiz
