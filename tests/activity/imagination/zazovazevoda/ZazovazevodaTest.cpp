/*
 * Tests Zazovazevoda from its title to its recorded score. The pattern tests build a Pattern
 * directly from a seeded Random, so they need no running game, while the fixture's tests start a
 * play and act through taps on the palette, the canvas and the check button. Many of them rest on
 * the order of the pattern's dabs, painted cells before blank ones, and on the result coming three
 * seconds after the check, later when wrong cells are marked.
 */
#include "activity/imagination/zazovazevoda/Game.h"

#include <map>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::zazovazevoda {
namespace {

constexpr int PALETTE_SIZE = 6;

// The title's target picture stands at three quarters of its size, its middle on the screen's middle line a
// quarter of the way down, and the table lays the painter's things either side of it.
TEST(ZazovazevodaTitle, ThePictureStandsAtItsPlaceAndThePaintersThingsLieBesideIt) {
    // The expected middle follows the screen's height: 180 on the 720 screen and 240 on the 960
    // one.
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "Zazovazevoda", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Photo* photo = driver.findIn<Photo>(picture);
        ASSERT_NE(photo, nullptr) << height;
        const Rect target = photo->stageBounds();
        EXPECT_DOUBLE_EQ(photo->scaleX(), 0.75) << height;
        EXPECT_NEAR(target.center().x, 640, 1e-6) << height;
        EXPECT_NEAR(target.center().y, height / 4, 1e-6) << height;
        std::vector<Rect> things;
        for (const Image* image : driver.findAll<Image>()) {
            // Pictures inside the photo are part of the target itself, so what is left are the
            // things beside it.
            if (picture.contains(*image) && !photo->contains(*image)) things.push_back(image->stageBounds());
        }
        ASSERT_EQ(std::ssize(things), 2) << height;
        // Sorted by their left edges, the first must end before the target starts and the second
        // start after it ends.
        std::ranges::sort(things, {}, &Rect::x);
        EXPECT_LE(things[0].right(), target.x) << height;
        EXPECT_GE(things[1].x, target.right()) << height;
    }
}

TEST(ZazovazevodaPattern, EachLevelPaintsFewerCellsInMoreColoursSharedEvenly) {
    struct Case {
        int level;
        std::vector<int> perColor;  ///< in the order in which the colours take their cells
    };
    // Each row adds up to the 30 cells less the blank ones: level 3 has 10 + 2 * 3 = 16 blank
    // cells and paints 14, shared as 5, 5 and 4.
    for (const auto& [level, perColor] :
         {Case{1, {18}}, {2, {8, 8}}, {3, {5, 5, 4}}, {4, {3, 3, 3, 3}}, {5, {2, 2, 2, 2, 2}}}) {
        // Forty seeds, because the shares must hold for whatever colours and cells the shuffle
        // brings.
        for (int seed = 1; seed <= 40; ++seed) {
            Random random(seed);
            const Pattern pattern = Pattern::forLevel(level, PALETTE_SIZE, random);
            ASSERT_EQ(pattern.dabs().size(), COLS * ROWS);
            std::vector<int> colors;
            std::map<int, int> counts;
            bool blankSeen = false;
            for (const Dab& dab : pattern.dabs()) {
                if (dab.color == BLANK) {
                    blankSeen = true;
                    continue;
                }
                ASSERT_FALSE(blankSeen) << "the painted cells come first";
                ASSERT_LT(dab.color, PALETTE_SIZE);
                // The order of first appearance is kept apart, since the map sorts by colour
                // number and would lose which colour got the larger share.
                if (!counts.contains(dab.color)) colors.push_back(dab.color);
                ++counts[dab.color];
            }
            std::vector<int> found;
            for (const int color : colors) found.push_back(counts[color]);
            ASSERT_EQ(found, perColor) << "level " << level;
            EXPECT_EQ(pattern.blankCount(), 10 + 2 * level);
            if (level == 1) {
                EXPECT_NE(colors.front(), 1) << "every colour leaves its place in the shuffle";
            }
        }
    }
}

TEST(ZazovazevodaPattern, EveryCellIsListedOnce) {
    Random random(7);
    const Pattern pattern = Pattern::forLevel(3, PALETTE_SIZE, random);
    Grid<int> seen(COLS, ROWS, 0);
    // A cell listed twice would count 2 and one left out 0, so all ones means neither happens.
    for (const Dab& dab : pattern.dabs()) ++seen[dab.cell];
    EXPECT_TRUE(std::ranges::all_of(seen, [](int count) { return count == 1; }));
}

TEST(ZazovazevodaPattern, WrongCellsAreFoundInListOrderAndCostTheirShare) {
    Random random(3);
    const Pattern pattern = Pattern::forLevel(3, PALETTE_SIZE, random);
    const auto paintedAsTarget = [&pattern] {
        Grid<int> painting = blankPainting();
        for (const Dab& dab : pattern.dabs()) painting[dab.cell] = dab.color;
        return painting;
    };
    Grid<int> painting = paintedAsTarget();
    EXPECT_TRUE(pattern.wrongDabs(painting).empty());
    EXPECT_EQ(pattern.score(0), 100);

    // A blank cell painted and the last painted cell left blank: the painted one is walked first.
    const Dab lastPainted = pattern.dabs()[13];
    // Level 3 paints 14 cells, so index 13 is the last painted dab and index 14 the first blank
    // one.
    const Dab firstBlank = pattern.dabs()[14];
    // The blank cell is spoilt first, yet must be reported second: the order comes from the
    // pattern's list, not from the edits.
    painting[firstBlank.cell] = 1;
    painting[lastPainted.cell] = BLANK;
    const std::vector<Dab> wrong = pattern.wrongDabs(painting);
    ASSERT_EQ(wrong.size(), 2);
    EXPECT_EQ(wrong[0].cell, lastPainted.cell);
    EXPECT_EQ(wrong[1].cell, firstBlank.cell);
    // The share is taken of the 14 painted cells, not of all 30: two wrong ones cost about 14.3
    // points, which leaves 85 in whole points.
    EXPECT_EQ(pattern.score(2), 85);

    // Paint everywhere: more is wrong than the target paints.
    Grid<int> flooded(COLS, ROWS, PALETTE_SIZE - 1);
    const int wrongCount = std::ssize(pattern.wrongDabs(flooded));
    // The 16 blank cells alone outnumber the 14 painted ones, so the cost passes 100 and the score
    // is not held at zero.
    EXPECT_LT(pattern.score(wrongCount), 0);
}

class ZazovazevodaTest : public GameFixture<Game> {
protected:
    // The play is started here, but the canvas may not take touches yet, so tests call
    // waitForPaint before they paint.
    ZazovazevodaTest() : GameFixture({.game = "Zazovazevoda"}) { player->startPlay(); }

    void waitForPaint() {
        driver.waitUntil([this] { return game.takesTouches(); });
    }
    void choose(int color) { driver.tap(*game.paletteButtons().at(color)); }
    void paint(Cell cell, int color) {
        // The paint is tapped only when the brush holds another colour, so a run of cells in one
        // colour costs one choice.
        if (game.brush() != color) choose(color);
        driver.tap(cellOnStage(game, cell));
    }
    void paintTarget() {
        for (const Dab& dab : game.pattern().dabs()) {
            // Blank cells are skipped, so the result matches the target only if they have not been
            // painted before.
            if (dab.color != BLANK) paint(dab.cell, dab.color);
        }
    }
};

TEST_F(ZazovazevodaTest, TheBrushIsWhiteAtFirstAndAStrokeThatEndsBesideTheCanvasPaintsNothing) {
    waitForPaint();
    driver.tap(cellOnStage(game, {1, 1}));
    EXPECT_EQ(game.flipCard().coords()[(Cell{1, 1})], BLANK);

    choose(2);
    const Point cell = cellOnStage(game, {4, 2});
    // The stroke starts inside cell (4, 2) and ends three tiles to the right, beyond the canvas.
    driver.drag(0.3s, {cell, cell + Point{3 * TILE_SIZE, 0}});
    EXPECT_EQ(game.flipCard().coords(), blankPainting());
    // A plain tap on the same cell does paint it, which shows that the stroke failed for where it
    // ended and not for want of a brush.
    driver.tap(cell);
    EXPECT_EQ(game.flipCard().coords()[(Cell{4, 2})], 2);
    paint({4, 2}, BLANK);
    EXPECT_EQ(game.flipCard().coords()[(Cell{4, 2})], BLANK);
}

TEST_F(ZazovazevodaTest, ARightPaintingSucceedsThreeSecondsAfterTheCheckWithoutABeep) {
    waitForPaint();
    paintTarget();
    // The result is dropped on purpose: this clears the sounds heard so far, so that the counts
    // below start at the check.
    driver.sounds();
    driver.tap(game.checkButton());
    driver.wait(2.9s);
    EXPECT_EQ(activity.score(), 0);
    // With the 2.9 seconds already waited, the score must come between 2.9 and 3.1 seconds after
    // the check.
    driver.waitUntil([this] { return activity.score() == 100; }, 0.2s);
    // No time is allowed here: the dashboard must still show level 1 at the moment the score
    // arrives.
    driver.waitForText("LEVEL  1", 0s);
    driver.waitForText("LEVEL  2", 1s);
    const std::vector<std::string> sounds = driver.sounds();
    EXPECT_EQ(std::ranges::count(sounds, "space_beep_2"), 0);
    EXPECT_EQ(std::ranges::count(sounds, "harp_arpeggio"), 1);
    driver.waitUntil([this] { return activity.level() == 2 && game.takesTouches(); });
    EXPECT_EQ(std::ranges::count(driver.sounds(), "space_beep_1"), 0)
        << "the shuffle sound starts a play only";
}

TEST_F(ZazovazevodaTest, EachWrongCellIsMarkedWithABeepAndTheLevelIsDealtAgain) {
    waitForPaint();
    paintTarget();
    // Level 1 paints 18 cells, so 17 is the last painted dab, and 18 and 25 are blank ones. That
    // makes three mistakes: one cell wiped and two painted.
    const Dab lastPainted = game.pattern().dabs()[17];
    paint(lastPainted.cell, BLANK);
    const Dab blank = game.pattern().dabs()[18];
    paint(blank.cell, 3);
    paint(game.pattern().dabs()[25].cell, 4);
    // A copy, because the game's own pattern is replaced when the level is dealt again.
    const std::vector<Dab> target = game.pattern().dabs();
    const int timeBefore = activity.remainedTime();

    driver.sounds();
    driver.tap(game.checkButton());
    // Three seconds, then half a second for each of the three wrong cells, puts the result at 4.5
    // seconds. This stops at 4.4, after the last beep and before the result.
    driver.wait(3s + 3 * 0.5s - 0.1s);
    EXPECT_EQ(std::ranges::count(driver.sounds(), "space_beep_2"), 3);
    EXPECT_EQ(game.pattern().dabs(), target) << "the result is still to come";
    driver.wait(0.2s);
    EXPECT_THAT(driver.sounds(), testing::Contains("bowang"));
    // A failed level keeps its number, so a changed pattern is the sign that it was dealt again.
    driver.waitUntil([&] { return game.pattern().dabs() != target; });
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_LT(activity.remainedTime(), timeBefore - 4) << "the countdown runs on";
}

TEST_F(ZazovazevodaTest, TheFoldLineHelpsOnTheFirstTwoLevelsOnly) {
    for (int level = 1; level <= 4; ++level) {
        // The level number can change before the new canvas takes touches, so each round waits
        // again.
        waitForPaint();
        ASSERT_EQ(activity.level(), level);
        const auto lines = driver.findAll<Quad>();
        // The fold line is known by its thickness alone. If no such quad is found, it counts as
        // not shown.
        const bool shown = std::ranges::any_of(lines, [](const Quad* quad) {
            return quad->size().width == Photo::VLINE_THICKNESS && quad->showing();
        });
        EXPECT_EQ(shown, level < 3) << "level " << level;
        paintTarget();
        driver.tap(game.checkButton());
        driver.waitUntil([&] { return activity.level() == level + 1; });
    }
}

TEST_F(ZazovazevodaTest, FiveRightPaintingsScoreFiveHundredAndTheSecondsLeft) {
    player->playToTheEnd();
    EXPECT_GT(activity.remainedTime(), 0);
    // Five levels at 100 each, plus one point a second: with 40 seconds left the record would be
    // 540. Exactly one score may be recorded.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(500 + activity.remainedTime()));
}

// The seconds left count at once; their label rises half a second after the last painting is judged, and the
// dashboard shows them half a second after that.
TEST_F(ZazovazevodaTest, TheSecondsLeftReachTheDashboardASecondAfterTheLastPainting) {
    player->playUntil([this] { return activity.level() == 5 && game.takesTouches(); });
    waitForPaint();
    paintTarget();
    // Worked out before the check, while the score still lacks this painting's 100 points.
    const std::string painted = "SCORE  " + std::to_string(activity.score() + 100);
    // The watch has to start before the check, or it could miss the moment when the painting's
    // score first shows.
    DashboardWatch watch(driver);
    driver.tap(game.checkButton());
    driver.waitForText(painted, 4s);
    const int left = activity.remainedTime();
    ASSERT_GT(left, 0);
    driver.wait(0.55s);
    EXPECT_TRUE(driver.sees("+" + std::to_string(left)));
    driver.wait(1s);
    // Read after the seconds have been added, so this is the final total and not the painting's
    // score again.
    const std::string total = "SCORE  " + std::to_string(activity.score());
    ASSERT_TRUE(watch.firstShows(total));
    EXPECT_NEAR((*watch.firstShows(total) - *watch.firstShows(painted)).count(), 1, 0.04);
}

TEST_F(ZazovazevodaTest, AResultThatComesAfterTheTimeIsUpStartsNoLevelAndEndsNoSecondPlay) {
    waitForPaint();
    paintTarget();
    // The clock runs out two seconds later, and the curtain then takes two more before the record.
    driver.waitUntil([this] { return activity.remainedTime() == 2; }, 400s);
    // The result needs three seconds and the clock has two, so it falls about a second after the
    // time is up and before the curtain's two seconds have passed.
    driver.tap(game.checkButton());
    player->playToTheEnd();
    // The painting was right, yet the level stays at 1. Its 100 points still enter the single
    // record, with no seconds left to add.
    EXPECT_EQ(activity.level(), 1);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(100)) << "a painting checked in time counts";
}

}  // namespace
}  // namespace velko::zazovazevoda
