#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"

namespace velko::findme {
namespace {

// The title's row stands on the quarter line: the one with the tie in the middle, nine on either side a tile
// apart, every one of them pointing at it.
TEST(FindMeTitle, TheRowPointsAtTheOneWithTheTieFromEitherSide) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "FindMe", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::map<double, const Somebody*> row;
        for (const Somebody* ant : driver.findAll<Somebody>()) {
            if (!picture.contains(*ant)) continue;
            EXPECT_EQ(ant->y(), std::floor(height / 4)) << height;
            row[ant->x()] = ant;
        }
        ASSERT_EQ(std::ssize(row), 19) << height;
        ASSERT_TRUE(row.contains(640)) << height;
        EXPECT_TRUE(row[640]->isHero());
        EXPECT_EQ(row[640]->orientation(), Pose::idle);
        for (int i = 0; i < 9; ++i) {
            const double left = 64 * i + 32;
            const double right = 64 * (i + 11) + 32;
            ASSERT_TRUE(row.contains(left) && row.contains(right)) << height << " " << i;
            EXPECT_EQ(row[left]->orientation(), Pose::pointRight) << i;
            EXPECT_EQ(row[right]->orientation(), Pose::pointLeft) << i;
            EXPECT_FALSE(row[left]->isHero() || row[right]->isHero()) << i;
        }
    }
}

// Over the one with the tie the food closes the row without touching it: the bowl there ends above its
// feelers, and no other food reaches over it.
TEST(FindMeTitle, TheFoodOverTheOneWithTheTieStandsWhollyAboveIt) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "FindMe", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Somebody* hero = nullptr;
        const auto row = driver.findAll<Somebody>();
        for (const Somebody* ant : row)
            if (picture.contains(*ant) && ant->isHero()) hero = ant;
        const auto ofAnAnt = [&row](const Image& image) {
            return std::ranges::any_of(row, [&image](const auto* ant) { return ant->contains(image); });
        };
        ASSERT_NE(hero, nullptr) << height;
        const Rect ant = hero->boundsIn(picture);
        const Texture blanket = texture("title_blanket");
        int over = 0;
        for (const Image* food : driver.findAll<Image>()) {
            if (!picture.contains(*food) || ofAnAnt(*food) || food->texture() == blanket) continue;
            const Rect bounds = food->boundsIn(picture);
            if (bounds.right() <= ant.x || bounds.x >= ant.right()) continue;
            ++over;
            EXPECT_EQ(food->texture(), texture("title_fruit_bowl")) << height;
            EXPECT_LE(bounds.bottom(), ant.y) << height;
            EXPECT_GE(bounds.height, ant.height * 0.6) << "the bowl reads at " << height;
        }
        EXPECT_EQ(over, 1) << height;
    }
}

/// How the hero's tie shows in its frames, against the same frames without it.
struct TieSight {
    double area = 0;      // of the tie that shows, in square units, over a frame
    double contrast = 0;  // between the tie and the body it lies on, as the eye tells colours apart, at the
                          // middle of the tie's points
    double hidden = 0;    // of the tie, by an ant that passes in front of it, as a share over its passes
};

TieSight lookAtTheTie() {
    constexpr double STEP = 0.5;
    TieSight sight;
    int frames = 0;
    std::vector<double> distances;
    double hiddenPoints = 0;
    double passes = 0;
    for (const auto& [hero, nobody] :
         {std::pair{"hero_idle_", "nobody_idle_"}, {"hero_left_", "nobody_left_"}}) {
        const std::vector<Texture> heroes = textures(hero);
        const std::vector<Texture> nobodies = textures(nobody);
        EXPECT_EQ(heroes.size(), nobodies.size()) << hero;
        for (std::size_t i = 0; i < std::min(heroes.size(), nobodies.size()); i += 4) {
            ++frames;
            std::vector<Point> tie;
            for (double y = STEP / 2; y < heroes[i].height(); y += STEP) {
                for (double x = STEP / 2; x < heroes[i].width(); x += STEP) {
                    const Shade with = shadeAt(heroes[i], {x, y});
                    const Shade without = shadeAt(nobodies[i], {x, y});
                    if (with.alpha < 0.9 || without.alpha < 0.9) continue;
                    const double distance = colourDistance(with.color, without.color);
                    if (distance < 8) continue;
                    tie.push_back({x, y});
                    distances.push_back(distance);
                }
            }
            sight.area += static_cast<double>(tie.size()) * STEP * STEP;
            // An ant a little lower on the screen stands in front, anywhere across a tile to either side.
            for (double dy = 2; dy < nobodies[i].height(); dy += 4) {
                for (double dx = -60; dx <= 60; dx += 4) {
                    for (const Point& point : tie) {
                        const Point under{point.x - dx + nobodies[i].width() / 2 - heroes[i].width() / 2,
                                          point.y - dy};
                        if (nobodies[i].alphaAt(under) > 0.5) ++hiddenPoints;
                    }
                    passes += static_cast<double>(tie.size());
                }
            }
        }
    }
    sight.area /= frames;
    std::ranges::sort(distances);
    sight.contrast = distances.empty() ? 0 : distances[distances.size() / 2];
    sight.hidden = hiddenPoints / passes;
    return sight;
}

// The tie is all that tells the hero from the crowd. It shows whole below the face, large and bright against
// the body it lies on, and an ant that walks in front of it hides no more of it than the crowd ever did: as
// the tie is now drawn, 183.2 square units of it show, half its points stand at least 42.1 apart from the
// body under them, and a passing ant hides 8.3 % of it (the crowd's first tie showed 106.8 square units at
// 28.0 apart, 8.2 % hidden).
TEST(FindMeAnts, TheTieShowsAsClearlyAsEver) {
    Driver driver({.game = "FindMe", .size = {1280, 720}});
    const TieSight sight = lookAtTheTie();
    EXPECT_GE(sight.area, 183);
    EXPECT_GE(sight.contrast, 42);
    EXPECT_LE(sight.hidden, 0.083);
}

// The tutorial's lawn lies under the crowd, wherever it walks: nothing on it has the colour of an ant's body
// or of the tie, so no thing on the grass passes for either, on the cloth of either height.
TEST(FindMeTutorial, TheLawnUnderTheCrowdHasNoColourOfAnAntOrOfTheTie) {
    constexpr double STEP = 2;
    constexpr double NEAR = 18;
    Driver driver({.game = "FindMe", .size = {1280, 960}});
    for (const char* lawn : {"tutorial_lawn", "tutorial_lawn_short"}) {
        const Texture picnic = texture(lawn);
        const std::map<std::string, std::vector<Color>> looks{{"an ant", {0xb5532c, 0x8a3a1c, 0x6e2e14}},
                                                              {"the tie", {0xff1744, 0xd50000}}};
        for (const auto& [what, colours] : looks) {
            int points = 0;
            int alike = 0;
            for (double y = STEP / 2; y < picnic.height(); y += STEP) {
                for (double x = STEP / 2; x < picnic.width(); x += STEP) {
                    const Shade shade = shadeAt(picnic, {x, y});
                    ++points;
                    alike += std::ranges::any_of(
                        colours, [&](Color colour) { return colourDistance(shade.color, colour) < NEAR; });
                }
            }
            EXPECT_LT(double(alike) / points, 0.001) << what << " on " << lawn;
        }
    }
}

class FindMeTest : public GameFixture<Game> {
protected:
    explicit FindMeTest(Size size = {1280, 720}) : GameFixture({.game = "FindMe", .size = size}) {}

    const PlayGround& field() const { return game.playground(); }

    /// Every walker's two cells and the free ones share the field out between them.
    void expectTheFieldShared() {
        std::multiset<Cell> held(field().coords().begin(), field().coords().end());
        for (const Somebody* walker : field().walkers()) {
            held.insert(walker->cell);
            held.insert(walker->target);
        }
        ASSERT_EQ(static_cast<int>(held.size()), PlayGround::cols() * PlayGround::rows());
        ASSERT_EQ(std::set<Cell>(held.begin(), held.end()).size(), held.size());
    }

    void tapHero() {
        driver.waitUntil([this] { return field().isPlaying() && heroInSight(field()); });
        driver.tap(*heroInSight(field()));
    }

    Point somewhereOn(const Somebody& walker) { return walker.stageBounds().center(); }
};

TEST_F(FindMeTest, EachLevelBringsEightMoreUpToSixtyFour) {
    for (const auto& [level, nobodies] :
         std::vector<std::pair<int, int>>{{1, 8}, {2, 16}, {7, 56}, {8, 64}, {12, 64}}) {
        game.prepare(level);
        EXPECT_EQ(static_cast<int>(field().walkers().size()), nobodies + 1) << level;
        EXPECT_TRUE(field().walkers().back()->isHero());
        expectTheFieldShared();
    }
    // At 720 the largest crowd leaves 50 of the 180 cells free.
    EXPECT_EQ(field().coords().size(), 50u);
}

TEST_F(FindMeTest, NoTwoWalkersEverHoldOneCellAndEachFacesTheWayItGoes) {
    player->startPlay();
    driver.waitUntil([this] { return field().isPlaying(); });
    for (int frame = 0; frame < 150; ++frame) {
        expectTheFieldShared();
        for (const Somebody* walker : field().walkers()) {
            if (walker->orientation() == Pose::idle) continue;
            EXPECT_EQ(walker->orientation(),
                      walker->target.col < walker->cell.col ? Pose::left : Pose::right);
        }
        // A walker lower on the screen stands in front.
        const auto& shown = field().hero().parent()->children();
        EXPECT_TRUE(std::ranges::is_sorted(shown, {}, [](const auto& walker) { return walker->y(); }));
        driver.step();
    }
}

TEST_F(FindMeTest, OnlyTheHeroCountsAndTheCrowdPointsAtItUntilTheBoardIsCleared) {
    player->startPlay();
    driver.waitUntil([this] { return field().isPlaying(); });
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_1"));
    const Somebody& nobody = *field().walkers().front();
    driver.tap(somewhereOn(nobody));
    driver.wait(0.5s);
    EXPECT_TRUE(field().isPlaying());
    EXPECT_EQ(activity.score(), 0);
    EXPECT_THAT(driver.sounds(), testing::IsEmpty());

    tapHero();
    EXPECT_FALSE(field().isPlaying());
    const Point heroAt = field().hero().position();
    driver.wait(1.9s);
    for (const Somebody* walker : field().walkers()) {
        if (walker->isHero()) continue;
        EXPECT_EQ(walker->orientation(), walker->x() < heroAt.x ? Pose::pointRight : Pose::pointLeft);
    }
    EXPECT_EQ(field().hero().position(), heroAt);
    driver.tap(somewhereOn(field().hero()));
    driver.wait(0.2s);
    EXPECT_EQ(activity.score(), 20);
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("fast_gliss_up"));
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(field().hero().parent(), nullptr);
    driver.waitUntil([this] { return field().isPlaying(); }, 2.1s);
    EXPECT_EQ(field().walkers().size(), 17u);
}

TEST_F(FindMeTest, AHeroFoundJustBeforeTheTimeOutStillCountsButNoCrowdFollows) {
    player->startPlay();
    driver.wait(118.5s);
    tapHero();
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(20));
    EXPECT_EQ(field().hero().parent(), nullptr);
}

// The stage is never so short here, but a field too small for the crowd must not run out of cells: two for
// every walker, the hero too.
TEST(FindMeCrowd, IsCappedByTheField) {
    const std::vector<std::tuple<int, int, int>> cases{{64, 180, 64}, {64, 140, 64}, {64, 120, 59},
                                                       {64, 100, 49}, {8, 10, 4},    {8, 1, 0}};
    for (const auto& [nobodies, cells, crowd] : cases) {
        EXPECT_EQ(PlayGround::crowdFor(nobodies, cells), crowd) << nobodies << " " << cells;
    }
}

}  // namespace
}  // namespace velko::findme
