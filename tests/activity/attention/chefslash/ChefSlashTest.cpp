/*
 * Checks the slicing game from its arithmetic up to its screens. Shares are scored from bare
 * areas, and foods made from simple predicates are sliced directly, with no game running. The
 * fixture then starts a real play to try the foods of all levels and to drag strokes through the
 * driver. Cuts are given relative to the food's middle, so the play tests pass them through the
 * play ground's toStage before touching the screen.
 */
#include "activity/Pictures.h"
#include "activity/attention/chefslash/Game.h"

#include "activity/GameFixture.h"
#include "activity/attention/chefslash/Shares.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::chefslash {
namespace {

using testing::ElementsAre;

// The predicates count from the box's top left corner, so the middle is {150, 150}, while cuts
// count from the middle.
const Food SQUARE({300, 300}, [](Point) { return true; });
const Food DISC({300, 300}, [](Point point) { return distance(point, {150, 150}) < 150; });
// Solid from 50 to 150 away from the middle, so a line through the middle meets food, hole and
// food again.
const Food RING({300, 300}, [](Point point) { return std::abs(distance(point, {150, 150}) - 100) < 50; });

// Both ends lie 200 from the middle, outside shapes that reach 150 along the axes, as a proper cut
// must begin and end off the food.
constexpr Cut ACROSS{{-200, 0}, {200, 0}};
constexpr Cut DOWN{{0, -200}, {0, 200}};

// Only the areas are set, and only their proportions matter: {7, 7} is as even as {50, 50}.
Shares sharesOf(std::initializer_list<int> areas) {
    std::vector<Piece> pieces;
    for (const int area : areas) pieces.push_back({.area = area});
    return Shares(pieces);
}

TEST(ChefSlashShares, ScoreFiftyLessEveryPerCentOff) {
    EXPECT_EQ(sharesOf({7, 7}).score(), 50);
    // Each share is 10 off its 50, 20 in all, which leaves 30.
    EXPECT_EQ(sharesOf({60, 40}).score(), 30);
    // The shares are 60 off in all, more than the 50 to lose, so the score stops at 0.
    EXPECT_EQ(sharesOf({80, 20}).score(), 0);
    // Thirds never come out exactly even in tenths, so the best score for three pieces is 49.
    EXPECT_EQ(sharesOf({5, 5, 5}).score(), 49);
    // About 13.3 off leaves 36.7, and the fraction is dropped.
    EXPECT_EQ(sharesOf({40, 30, 30}).score(), 36);
    EXPECT_EQ(sharesOf({30, 20, 25, 25}).score(), 40);
    EXPECT_EQ(sharesOf({251, 254, 247, 248}).score(), 49);
}

TEST(ChefSlashShares, AddUpToAHundredAndAreNeverNegative) {
    EXPECT_EQ(sharesOf({5, 5, 5}).label(0), "33.3");
    // The last share takes what the rounded ones leave: 100 - 33.3 - 33.3 = 33.4.
    EXPECT_EQ(sharesOf({5, 5, 5}).label(2), "33.4");
    EXPECT_EQ(sharesOf({1, 3}).label(0), "25");
    // 33.35 and 66.65 can both round up, to 100.1 together, and the remainder must still not show
    // as -0.1.
    EXPECT_EQ(sharesOf({667, 1333, 0, 0}).label(3), "0");
}

// A refusal is an empty result, and one bad cut refuses the whole set. The misses pass at 160,
// beyond the disc's radius of 150. In the last case each cut crosses the disc, but they meet at
// {130, 130}, about 184 from the middle, so they cannot make quarters.
TEST(ChefSlashFood, RefusesImproperCuts) {
    struct Case {
        const char* fault;
        const Food& food;
        std::vector<Cut> cuts;
        int pieces;
    };
    for (const auto& [fault, food, cuts, pieces] : std::vector<Case>{
             {"a tap", DISC, {{{-200, 0}, {-200, 0}}}, 2},
             {"begins on it", DISC, {{{0, 0}, {200, 0}}}, 2},
             {"ends on it", DISC, {{{-200, 0}, {0, 0}}}, 2},
             {"misses it", DISC, {{{-200, 160}, {200, 160}}}, 2},
             {"passes over it twice", RING, {ACROSS}, 2},
             {"the first of two misses", DISC, {{{-200, 160}, {200, 160}}, DOWN}, 4},
             {"thirds cross on it", DISC, {ACROSS, DOWN}, 3},
             {"quarters cross beside it", DISC, {{{-200, 130}, {200, 130}}, {{130, -200}, {130, 200}}}, 4},
         }) {
        EXPECT_TRUE(food.slice(cuts, pieces).empty()) << fault;
    }
}

TEST(ChefSlashFood, IsHalvedAtAnyAngleAndTheHalvesPartAcrossTheCut) {
    // The ends include both vertical directions and one a hair off vertical, where a slope would
    // be infinite or huge.
    for (const Point end : {Point{200, 0}, {0, 200}, {0, -200}, {1, 200}, {-150, 150}}) {
        const auto pieces = DISC.slice({{-end, end}}, 2);
        ASSERT_EQ(pieces.size(), 2);
        EXPECT_EQ(Shares(pieces).score(), 50);
        for (const Piece& piece : pieces) {
            // The first product shows that a half moves square to the cut, the second that it
            // moves to its own side and not over the other half.
            EXPECT_NEAR(dot(piece.parting, end), 0, 1e-6);
            EXPECT_GT(dot(piece.parting, piece.middle), 0);
        }
    }
}

TEST(ChefSlashFood, KeepsItsMiddleThirdWhicheverCutComesFirst) {
    // A lean turns a cut about its point at mid-height, so the strip gained above equals the one
    // lost below and each piece stays a third of the square.
    for (const auto& [leftLean, rightLean] : {std::pair{0, 0}, {9, -9}, {-9, 9}, {3, 20}, {-20, -3}}) {
        const Cut left{{-50 - leftLean, -200}, {-50 + leftLean, 200}};
        const Cut right{{50 - rightLean, -200}, {50 + rightLean, 200}};
        for (const auto& cuts : {std::vector{left, right}, std::vector{right, left}}) {
            const auto pieces = SQUARE.slice(cuts, 3);
            ASSERT_EQ(pieces.size(), 3);
            EXPECT_EQ(Shares(pieces).score(), 49);
            // Pieces come ordered by place and not by cut: index 1 is the middle one, which stays
            // put while the outer two move away from it.
            EXPECT_EQ(pieces[1].parting, Point{});
            for (const int outer : {0, 2}) EXPECT_GT(pieces[outer].parting.x * pieces[outer].middle.x, 0);
        }
    }
}

TEST(ChefSlashFood, QuartersPartOutwardAndParallelCutsLeaveOneEmpty) {
    const auto quarters = DISC.slice({DOWN, ACROSS}, 4);
    EXPECT_EQ(Shares(quarters).score(), 50);
    // Each quarter moves about 100 along the line from the food's middle to its own.
    for (const Piece& piece : quarters) EXPECT_NEAR(dot(piece.parting, piece.middle.normalized()), 100, 1);

    // Cuts at 0 and 75 leave three strips. The set is accepted all the same, with a fourth piece
    // of area 0.
    const auto strips = SQUARE.slice({ACROSS, {{-200, 75}, {200, 75}}}, 4);
    EXPECT_EQ(std::ranges::count(strips, 0, &Piece::area), 1);
}

class ChefSlashTest : public GameFixture<Game> {
protected:
    ChefSlashTest() : GameFixture({.game = "ChefSlash"}) { player->startPlay(); }

    // Bound before the constructor's body starts the play, so the tests rely on the game keeping
    // this one play ground from level to level.
    const PlayGround& ground = game.playGround();
};

TEST_F(ChefSlashTest, EveryFoodTakesACutFromAnySide) {
    for (int level = 1; level <= NO_LEVELS; ++level) {
        game.prepare(level);
        for (int degrees = 0; degrees < 180; degrees += 15) {
            const Point reach = Point::polar(400, radians(degrees));
            // Moves the cut 60 off the middle, to alternate sides as the angle grows by 15
            // degrees.
            const Point aside = reach.rotated(PI / 2) * (degrees % 2 == 0 ? 0.15 : -0.15);
            EXPECT_FALSE(ground.food().slice({{aside - reach, aside + reach}}, 2).empty())
                << "level " << level << " at " << degrees;
        }
    }
}

TEST_F(ChefSlashTest, ARefusedCutCostsFiveAndAStrokeBegunDuringItsLockIsIgnored) {
    driver.drag(0.2s, {ground.toStage(DOWN.from), ground.toStage(DOWN.to)});
    EXPECT_THAT(driver.texts(), testing::Contains("50").Times(2));
    driver.waitForText("LEVEL  2 / 10", 2.1s);
    driver.waitUntil([this] { return ground.drawable(); });

    // Reading the sounds also clears them, so the list checked below holds nothing from the first
    // cut.
    driver.sounds();
    // A stroke without length is refused, and the drag after it begins while that refusal still
    // locks the ground.
    driver.tap(ground.toStage({-300, 0}));
    driver.drag(1.5s, {ground.toStage({-300, 0}), ground.toStage({300, 0})});
    driver.wait(3s);
    EXPECT_THAT(driver.sounds(), ElementsAre("waterdrip", "space_beep_3"));
    // The 50 of the first level less 5, taken once.
    EXPECT_EQ(activity.score(), 45);
    EXPECT_EQ(activity.level(), 2);
}

// The title's knife and its two foods stand centred on the line at a quarter of the screen's height, a third
// of the width apart, and none of the table's things lies over them.
TEST(ChefSlashTitle, TheKnifeAndTheFoodsAreCentredOnTheQuarterLine) {
    inTitleAtEachHeight("ChefSlash", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        // Listed in drawing order, which the check of the last children depends on.
        const std::vector<std::pair<std::string, double>> pieces{
            {"knife", 256}, {"food_pizza2", 640}, {"food_cheese2", 1024}};
        for (const auto& [name, x] : pieces) {
            SCOPED_TRACE(name);
            const std::vector<const Image*> found = picturesIn(driver, picture, name);
            ASSERT_EQ(found.size(), 1U);
            const Rect drawn = found[0]->stageBounds();
            EXPECT_NEAR(drawn.center().x, x, 1e-6);
            EXPECT_NEAR(drawn.center().y, height / 4, 1e-6);
        }
        // the pieces are the last drawn, over the table
        const auto& children = picture.children();
        // Without this check the unsigned subtraction below could wrap round.
        ASSERT_GE(children.size(), pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto* image =
                dynamic_cast<const Image*>(children[children.size() - pieces.size() + i].get());
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->texture(), texture(pieces[i].first));
        }
    });
}

}  // namespace
}  // namespace velko::chefslash
