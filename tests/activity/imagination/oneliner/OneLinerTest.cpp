/*
 * Tests OneLiner from its rules up to its screens. Figures are parsed and traced by Stroke and the
 * solver without any driver; the fixtures then start the game and play it by touch. A play test
 * chooses a ghost, which puts its figure on the board, and then traces the solver's path or taps
 * single points. Touches count once the playground takes them, so the tests wait for that between
 * figures. The last tests cover the tutorial's demo and the title picture.
 */
#include "activity/imagination/oneliner/Game.h"

#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::oneliner {
namespace {

using Step = Stroke::Step;

const Figure TRIANGLE =
    Figure::parse(R"({"locations": [[0, 3], [4, 0], [4, 6]], "links": [[0, 1], [1, 2], [2, 0]]})");
/// Two triangles on one base, joined at the top: only points 0 and 2 meet an odd number of lines.
const Figure HOUSE = Figure::parse(
    R"({"locations": [[0, 4], [6, 0], [6, 4], [6, 8]], "links": [[0, 1], [1, 2], [2, 0], [0, 3], [3, 2]]})");

TEST(OneLinerFigure, ReadsPointsAsRowAndColumnAndRefusesWhatIsNoFigure) {
    // The JSON gives [row, column] and Cell holds column first, so [4, 6] becomes Cell{6, 4}. The
    // extent is one more than the highest index each way: columns 0 to 6 and rows 0 to 4 give {7,
    // 5}.
    EXPECT_THAT(TRIANGLE.locations, testing::ElementsAre(Cell{3, 0}, Cell{0, 4}, Cell{6, 4}));
    EXPECT_EQ(TRIANGLE.extent(), (Cell{7, 5}));
    // In turn: one line given twice, in both directions; a link to point 2 where there are just 0
    // and 1; a line from a point to itself; two points in one place; no lines.
    for (const char* json : {R"({"locations": [[0, 0], [1, 1]], "links": [[0, 1], [1, 0]]})",
                             R"({"locations": [[0, 0], [1, 1]], "links": [[0, 2]]})",
                             R"({"locations": [[0, 0], [1, 1]], "links": [[1, 1]]})",
                             R"({"locations": [[0, 0], [0, 0]], "links": [[0, 1]]})",
                             R"({"locations": [[0, 0]], "links": []})"}) {
        EXPECT_THROW(Figure::parse(json), DataError) << json;
    }
}

TEST(OneLinerStroke, DrawsEachLineOnceFromThePointWhereItIs) {
    Stroke stroke(TRIANGLE);
    EXPECT_EQ(stroke.touch(1), Step::begun);
    EXPECT_EQ(stroke.touch(1), Step::none) << "the current point again";
    EXPECT_EQ(stroke.touch(2), Step::drawn);
    EXPECT_EQ(stroke.touch(1), Step::stray) << "that line is drawn already";
    // A stray touch leaves the stroke where it was, so the next line still starts at point 2.
    EXPECT_EQ(stroke.current(), 2);
    EXPECT_EQ(stroke.touch(0), Step::drawn);
    EXPECT_FALSE(stroke.isDone());
    EXPECT_EQ(stroke.touch(1), Step::drawn);
    EXPECT_TRUE(stroke.isDone());
    // A finished stroke has no current point, and further touches do nothing.
    EXPECT_EQ(stroke.current(), std::nullopt);
    EXPECT_EQ(stroke.touch(0), Step::none);
}

// Passing through a point uses up two of its lines, so a point with an odd number of them has to
// be the start or the end. In HOUSE points 0 and 2 have three lines each, and points 1 and 3 have
// two.
TEST(OneLinerStroke, AFigureWithTwoOddPointsIsTracedOnlyFromOneOfThem) {
    for (const int first : {0, 1, 2, 3}) {
        const Strokes rules{HOUSE};
        // The first touch is applied before solving, which ties the solver to that starting point.
        const auto begun = rules.apply(rules.start(), first);
        EXPECT_EQ(solvePuzzle(rules, begun).solved(), first == 0 || first == 2) << "from point " << first;
    }
    // The solution lists the points to touch, not the lines: three lines take four touches, the
    // first point coming again at the end.
    EXPECT_EQ(solve(TRIANGLE)->size(), 4);
}

/// The parameter is the design height.
class OneLinerGhosts : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    OneLinerGhosts() : GameFixture({.game = "OneLiner", .size = {1280, GetParam()}}) { player->startPlay(); }

    // Bound before the constructor's body starts play, so the game must keep this same playground
    // from then on.
    const PlayGround& playground = game.playground();

    std::vector<int> shownLevels() const {
        std::vector<int> levels;
        for (const auto& ghost : playground.ghosts()) levels.push_back(ghost->level());
        return levels;
    }
    /// Chooses a ghost and traces its figure.
    void clear(const Ghost& ghost) {
        // Needed after an earlier figure too: a ghost can't be chosen between the last line and
        // the moment touches are taken again.
        driver.waitUntil([this] { return playground.takesTouches(); });
        driver.tap(ghost);
        const Figure& figure = playground.figures().at(ghost.level());
        trace(driver, playground.board(), figure, solve(figure).value());
    }
};

TEST_P(OneLinerGhosts, StandInTheirOwnCellsAndBringTheFiguresInTurn) {
    // Whole rows of 192 that fit under 64: 656 / 192 gives 3 at height 720, and 896 / 192 gives 4
    // at 960.
    const int rows = (GetParam() - 64) / 192;
    EXPECT_EQ(rows, GetParam() == 720 ? 3 : 4);
    EXPECT_THAT(shownLevels(), testing::ElementsAre(0, 1, 2));
    // With three ghosts up at a time, twenty clears bring on 23 figures: levels 0 to 18, then 1 to
    // 4. The second round leaves out level 0.
    for (int figure = 0; figure < 20; ++figure) {
        std::set<Cell> cells;
        for (const auto& ghost : playground.ghosts()) {
            EXPECT_LT(ghost->row(), rows);
            EXPECT_LT(ghost->col(), 3);
            cells.insert(ghost->cell());
        }
        // The set drops duplicates, so two ghosts sharing a cell would leave fewer than 3.
        ASSERT_EQ(cells.size(), 3);
        clear(*playground.ghosts().front());
        driver.waitUntil([this] { return playground.takesTouches(); });
    }
    // Twenty cleared: the first nineteen figures and figure 20, which is the second again.
    EXPECT_THAT(shownLevels(), testing::UnorderedElementsAre(2, 3, 4));
}

INSTANTIATE_TEST_SUITE_P(, OneLinerGhosts, testing::Values(720, 960));

class OneLinerTest : public GameFixture<Game> {
protected:
    OneLinerTest() : GameFixture({.game = "OneLiner"}) { player->startPlay(); }

    const PlayGround& playground = game.playground();

    // The point is an index into the figure now on the board, so a ghost has to be chosen first.
    void tapPoint(int point) {
        const Figure& figure = playground.figures().at(playground.board().level());
        driver.tap(playground.board().toStage(Board::centerOf(figure.locations.at(point))));
    }
    // Throws when no ghost matches, which also lets a test prove that a ghost has gone.
    const Ghost& ghostWith(int level) const {
        for (const auto& ghost : playground.ghosts()) {
            if (ghost->level() == level) return *ghost;
        }
        throw std::out_of_range("no ghost carries that figure");
    }
};

TEST_F(OneLinerTest, LaterFiguresAreWorthMoreAndTheLevelStaysOne) {
    for (int level = 0; level < 3; ++level) {
        const Ghost& ghost = ghostWith(level);
        driver.tap(ghost);
        const Figure& figure = playground.figures().at(level);
        trace(driver, playground.board(), figure, solve(figure).value());
        driver.waitUntil([this] { return playground.takesTouches(); });
    }
    // The figures of levels 0, 1 and 2 bring 11, 12 and 13 points. The activity's own level is
    // separate from the ghosts' levels and doesn't rise with them.
    EXPECT_EQ(activity.score(), 11 + 12 + 13);
    EXPECT_EQ(activity.level(), 1);
    std::vector<int> levels;
    for (const auto& ghost : playground.ghosts()) levels.push_back(ghost->level());
    EXPECT_THAT(levels, testing::UnorderedElementsAre(3, 4, 5));
}

TEST_F(OneLinerTest, OnlyChoosingTheGhostAgainUndoesLines) {
    driver.tap(ghostWith(1));  // a square
    tapPoint(0);
    tapPoint(1);
    tapPoint(0);
    // links() holds the lines still to be drawn: the square starts with 4, the first line leaves
    // 3, and going back over it takes nothing away.
    EXPECT_EQ(playground.board().stroke().links().size(), 3) << "the line is not drawn twice";
    EXPECT_EQ(playground.board().stroke().current(), 1);
    const Figure& square = playground.figures().at(1);
    // The drag ends 40 units below the centre of point 2 instead of on it, as a finger does that
    // is heading somewhere else.
    const Point past = playground.board().toStage(Board::centerOf(square.locations[2]) + Point{0, 40});
    driver.drag(0.2s, {playground.board().toStage(Board::centerOf(square.locations[1])), past});
    EXPECT_EQ(playground.board().stroke().links().size(), 2) << "a finger on its way elsewhere draws too";

    // Choosing the same ghost again starts its figure afresh: all 4 lines are back and no point is
    // current.
    driver.tap(ghostWith(1));
    EXPECT_EQ(playground.board().stroke().links().size(), 4);
    EXPECT_EQ(playground.board().stroke().current(), std::nullopt);
}

TEST_F(OneLinerTest, NoGhostCanBeChosenOnceTheLastLineIsDrawn) {
    driver.tap(ghostWith(0));
    const Figure& triangle = playground.figures().at(0);
    trace(driver, playground.board(), triangle, solve(triangle).value());
    const Ghost& other = ghostWith(1);
    // This tap comes straight after the trace, before the score is waited for, so it falls while
    // the finished figure is still the current one.
    driver.tap(other.stageBounds().center());
    EXPECT_EQ(playground.currentGhost()->level(), 0);
    driver.waitUntil([this] { return activity.score() > 0; }, 2s);
    EXPECT_EQ(activity.score(), 11);
    // Still three: by the time the score has counted, a new ghost has taken the place of the
    // cleared one.
    EXPECT_EQ(playground.ghosts().size(), 3);
    EXPECT_EQ(ghostWith(1).cell(), other.cell()) << "the untraced ghost is still there";
    EXPECT_THROW(ghostWith(0), std::out_of_range);
}

TEST_F(OneLinerTest, AFigureHalfTracedAtTheEndScoresNothingAndAReplayStartsFromTheFirst) {
    driver.tap(ghostWith(0));
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 180s);
    tapPoint(0);
    tapPoint(1);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 5s);
    // With no figure finished 5 is recorded. One finished figure records 11 in the next test, its
    // bare worth, so the 5 is not added on top of it.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(5));

    player->startPlay();
    // The clock and score are read once the replay is playing, while the full 180 s still remain.
    driver.waitUntil([this] { return game.isPlaying(); });
    EXPECT_EQ(activity.remainedTime(), 180);
    EXPECT_EQ(activity.score(), 0);
    std::vector<int> levels;
    for (const auto& ghost : playground.ghosts()) levels.push_back(ghost->level());
    EXPECT_THAT(levels, testing::ElementsAre(0, 1, 2));
}

TEST_F(OneLinerTest, AFigureFinishedInTheLastSecondStillScores) {
    driver.tap(ghostWith(0));
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 180s);
    // Half a second after the clock shows 1, the trace starts with the end of play very near.
    driver.wait(0.5s);
    const Figure& triangle = playground.figures().at(0);
    trace(driver, playground.board(), triangle, solve(triangle).value());
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 5s);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(11));
}

// Play is not started here, unlike in the fixtures above, so that the test can go into the
// tutorial instead.
class OneLinerTutorial : public GameFixture<Game> {
protected:
    OneLinerTutorial() : GameFixture({.game = "OneLiner"}) {}
};

TEST_F(OneLinerTutorial, ChoosingMovesOnAtOnceAndSoDoesATracedFigure) {
    player->takeTutorial(2);
    auto& tutorial = *driver.find<BaseInstruction>();
    // The demo is a Game of its own. The cast is to a reference, so a demo of another type throws
    // instead of giving null.
    const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
    driver.waitUntil([&] { return demo.takesTouches(); });
    driver.tap(*demo.playground().ghosts().front());
    // The limits are part of the test: 1 s after the choice and 2 s after the trace, the tutorial
    // must have moved on.
    driver.waitUntil([&] { return tutorial.scene() == 3; }, 1s);
    const Figure& figure = demo.playground().figures().at(demo.playground().board().level());
    driver.waitUntil([&] { return demo.takesTouches(); });
    trace(driver, demo.playground().board(), figure, solve(figure).value());
    driver.waitUntil([&] { return tutorial.scene() == 4; }, 2s);
    EXPECT_FALSE(demo.takesTouches());
    // Tracing in the demo leaves the real activity's score alone.
    EXPECT_EQ(activity.score(), 0);
}

// The title's graves stand at the two edges and its four ghosts between them, all centred on the band's edge,
// each grave clear of the ghost beside it; each ghost bobs down by half its height in turn and comes back up
// to rest there.
TEST(OneLinerTitle, GravesAndGhostsAreCentredOnTheBandsEdgeAndTheGhostsRestThere) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "OneLiner", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        // The band's edge lies a quarter of the way down: at 180 for height 720 and at 240 for
        // 960.
        const double line = height / 4;
        const std::vector<Texture> ghostPictures = textures("ghost_");
        const Image* left = nullptr;
        const Image* right = nullptr;
        std::vector<const Image*> ghosts;
        for (const Image* image : driver.findAll<Image>()) {
            // Images outside the title's picture are passed over, even if they share a texture
            // with it.
            if (!picture.contains(*image)) continue;
            if (image->texture() == texture("rip_1")) left = image;
            if (image->texture() == texture("rip_2")) right = image;
            if (std::ranges::find(ghostPictures, image->texture()) != ghostPictures.end())
                ghosts.push_back(image);
        }
        ASSERT_TRUE(left && right) << height;
        EXPECT_DOUBLE_EQ(left->scaleX(), 1) << height;
        EXPECT_DOUBLE_EQ(right->scaleX(), 1) << height;
        EXPECT_EQ(left->stageBounds().at(CENTER_LEFT), Point(0, line)) << height;
        EXPECT_EQ(right->stageBounds().at(CENTER_RIGHT), Point(1280, line)) << height;
        ASSERT_EQ(ghosts.size(), 4U) << height;
        // Sorted from left to right, so that front and back are the graves' neighbours and index i
        // gives the column: centres at 160, 480, 800 and 1120.
        std::ranges::sort(ghosts, {}, [](const Image* ghost) { return ghost->stageBounds().center().x; });
        EXPECT_LE(left->stageBounds().right(), ghosts.front()->stageBounds().x) << height;
        EXPECT_GE(right->stageBounds().x, ghosts.back()->stageBounds().right()) << height;
        // y grows downwards, so the highest place is the smallest y. Each start value lies at the
        // far end, and the first look replaces it.
        std::vector<double> highest(ghosts.size(), height);
        std::vector<double> lowest(ghosts.size(), 0);
        // A round of the bobbing lasts 5 s, in which each ghost rests for 3 s.
        for (int look = 0; look < 12; ++look) {
            driver.wait(0.5s);
            for (std::size_t i = 0; i < ghosts.size(); ++i) {
                const Rect box = ghosts[i]->stageBounds();
                EXPECT_DOUBLE_EQ(ghosts[i]->scaleX(), 1) << height << " ghost " << i;
                EXPECT_DOUBLE_EQ(box.center().x, 160 + 320 * static_cast<double>(i))
                    << height << " ghost " << i;
                highest[i] = std::min(highest[i], box.center().y);
                lowest[i] = std::max(lowest[i], box.center().y);
            }
        }
        for (std::size_t i = 0; i < ghosts.size(); ++i) {
            EXPECT_NEAR(highest[i], line, 1e-6) << height << " ghost " << i;
            // A third of the height, not the full half, because looks half a second apart can miss
            // the lowest point.
            EXPECT_GT(lowest[i] - highest[i], ghosts[i]->height() / 3) << height << " ghost " << i;
        }
    }
}

}  // namespace
}  // namespace velko::oneliner
