#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "engine/assets/DataError.h"

namespace velko::bontewinter {
namespace {

using testing::ElementsAre;

constexpr const char* EARTH = R"(["fullmoon", 4, -80], ["home", 6, 20], ["tree", 4, 10])";

Level levelOf(const std::string& earth, const std::string& balls, const std::string& moon1 = "",
              int number = 2) {
    std::string text = R"({"earth": [)" + std::string(EARTH) + earth + "]";
    if (!moon1.empty()) text += R"(, "moon1": [["ladder", [2, 3]])" + moon1 + "]";
    return parseLevel(text + R"(, "player": 8, "balls": )" + balls + "}", number);
}

/// Sends the boy to a slice's middle and lets him get there; what happened on the way.
std::vector<Happening> walkTo(Round& round, int slice) {
    EXPECT_TRUE(round.tap(middleOf(slice))) << "slice " << slice;
    return round.walkThrough();
}

TEST(BonteWinterRules, TheBoyTakesTheShorterWayUnlessItIsBlocked) {
    const Level level = levelOf("", "[[0]]");
    const Globe& earth = level.globe(World::earth);
    // The house, the tree and the girl block slices 4 to 7, so from 3 to 8 he goes the long way round.
    EXPECT_EQ(earth.walk(middleOf(3), middleOf(8))->direction, -1);
    EXPECT_EQ(earth.walk(middleOf(3), middleOf(8))->steps, STEPS - 20);
    EXPECT_EQ(earth.walk(middleOf(10), middleOf(12))->direction, 1);
    EXPECT_EQ(earth.walk(middleOf(12), middleOf(10))->direction, -1);
    EXPECT_FALSE(earth.walk(middleOf(10), middleOf(6)).has_value());
    // Both ways blocked: the other way is not tested, so he walks the longer one, through the block at 20.
    Globe walled = earth;
    walled.blocked[20] = true;
    EXPECT_EQ(walled.walk(middleOf(3), middleOf(8))->direction, -1);
    EXPECT_EQ(walled.walk(middleOf(8), middleOf(3))->direction, 1);
}

TEST(BonteWinterRules, BallsArePickedInTheOrderMetUpToTheListsLength) {
    const Level level = levelOf(R"(, ["ladder", [14, 15]])", "[[1, 2]]",
                                R"(, ["ball", 1, 8], ["ball", 3, 10], ["ball", 2, 12], ["ball", 0, 14])");
    Round round(level);
    round.showStuffs();
    walkTo(round, 9);
    EXPECT_TRUE(round.carried().empty()) << "a ball on another world is out of reach";
    walkTo(round, 14);
    ASSERT_TRUE(round.climb(1));
    EXPECT_EQ(round.world(), World::moon1);
    walkTo(round, 13);
    EXPECT_THAT(round.carried(), ElementsAre(1, 3)) << "the third and fourth balls lie where they were";
    EXPECT_FALSE(round.isTaken(World::moon1, 2));
}

TEST(BonteWinterRules, ACloudSnowsOnWhatIsCarriedAndTheReindeerTurnsItRound) {
    const Level level =
        levelOf(R"(, ["ball", 0, 10], ["cloud", 11], ["ball", 2, 13], ["reindeer", 16, 0])", "[[4, 2]]");
    Round round(level);
    round.showStuffs();
    std::vector<Happening> happened = walkTo(round, 14);
    EXPECT_THAT(happened, ElementsAre(Happening::picked, Happening::snowed, Happening::picked));
    EXPECT_THAT(round.carried(), ElementsAre(4, 2)) << "the ball picked after the cloud stays plain";
    happened = walkTo(round, 15);
    EXPECT_THAT(happened, ElementsAre(Happening::kicked));
    EXPECT_THAT(round.carried(), ElementsAre(2, 4));
    EXPECT_EQ(round.place(), edgeOf(14)) << "thrown back to the slice before";
    EXPECT_FALSE(round.isWalking());
    EXPECT_FALSE(round.tap(middleOf(16))) << "the reindeer's slice is blocked";
}

TEST(BonteWinterRules, DeliveriesAreJudgedByOrderAndColourAndEqualListsFillInTurn) {
    struct Case {
        const char* lists;
        std::vector<Happening> ends;
    };
    for (const auto& [lists, ends] : std::vector<Case>{
             {"[[0, 1]]", {Happening::completed}},
             {"[[1, 0]]", {Happening::wrong}},
             {"[[0, 1], [0, 1]]", {Happening::delivered}},
         }) {
        const Level level = levelOf(R"(, ["ball", 0, 10], ["ball", 1, 12])", lists);
        Round round(level);
        round.showStuffs();
        walkTo(round, 13);
        const std::vector<Happening> happened = walkTo(round, 8);
        EXPECT_EQ(happened.back(), ends.back()) << lists;
        if (ends.back() == Happening::delivered) {
            EXPECT_TRUE(round.isDelivered(0));
            EXPECT_FALSE(round.isDelivered(1));
            EXPECT_TRUE(round.carried().empty());
        }
    }
}

TEST(BonteWinterRules, TooFewBallsAtTheGirlChangeNothing) {
    const Level level = levelOf(R"(, ["ball", 0, 10], ["ball", 1, 14])", "[[0, 1]]");
    Round round(level);
    round.showStuffs();
    walkTo(round, 11);
    EXPECT_TRUE(walkTo(round, 8).empty());
    EXPECT_EQ(round.mission(), Round::Mission::during);
}

TEST(BonteWinterRules, OnTheFirstLevelTheGirlIsMetBeforeAnyBallCounts) {
    Level level = levelOf(R"(, ["ball", 0, 12])", "[[0]]", "", 1);
    level.start = 0;
    Round round(level);
    const std::vector<Happening> happened = walkTo(round, 8);
    EXPECT_THAT(happened, ElementsAre(Happening::metGirl)) << "the hidden ball on the way stays";
    EXPECT_TRUE(round.carried().empty());
}

// The walk that is under way when he crosses a ladder would go on moving him on the other world.
TEST(BonteWinterRules, ALadderCrossingEndsTheWalk) {
    const Level level = levelOf(R"(, ["ladder", [14, 15]])", "[[0]]", R"(, ["ball", 0, 8])");
    Round round(level);
    round.showStuffs();
    ASSERT_TRUE(round.tap(middleOf(20)));
    while (round.lastSlice() != 14) round.step();
    ASSERT_TRUE(round.isWalking());
    ASSERT_TRUE(round.climb(1));
    EXPECT_FALSE(round.isWalking());
    EXPECT_EQ(round.place(), edgeOf(2));
    round.step();
    EXPECT_EQ(round.place(), edgeOf(2));
}

TEST(BonteWinterRules, LevelsThatDoNotFitAreRefused) {
    for (const char* text : {
             R"({"earth": [], "player": 8, "balls": []})",
             R"({"earth": [], "player": 8, "balls": [[0], [0, 1]]})",
             R"({"earth": [], "player": 30, "balls": [[0]]})",
             R"({"earth": [["ball", 9, 3]], "player": 8, "balls": [[0]]})",
             R"({"earth": [], "moon1": [], "player": 8, "balls": [[0]]})",
         }) {
        EXPECT_THROW(parseLevel(text, 2), DataError) << text;
    }
}

class BonteWinterTest : public GameFixture<Game> {
protected:
    BonteWinterTest() : GameFixture({.game = "BonteWinter"}) { player->startPlay(); }

    const PlayGround& playground() const { return game.playground(); }
    void waitUntilFree() {
        driver.waitUntil([this] { return mayMove(game); });
    }
};

// The camera went by an offset, so a second crossing within its move left it off centre for good.
TEST_F(BonteWinterTest, TwoQuickCrossingsLeaveTheCameraOnTheWorld) {
    player->playUntil([this] { return activity.level() == 2; });
    waitUntilFree();
    driver.tap(playground().tapPoint(middleOf(14)));
    driver.waitUntil([this] { return !playground().round().isWalking(); });
    driver.tap(playground().ladder(1));
    ASSERT_EQ(playground().round().world(), World::moon1);
    driver.wait(0.1s);
    driver.tap(playground().ladder(1));
    ASSERT_EQ(playground().round().world(), World::earth);
    driver.wait(0.5s);
    EXPECT_EQ(playground().camera(), PlayGround::Camera{});
}

class BonteWinterHeights : public GameFixture<Game>, public testing::WithParamInterface<int> {
protected:
    BonteWinterHeights()
        : GameFixture({.game = "BonteWinter", .size = {1280, static_cast<double>(GetParam())}}) {
        player->startPlay();
    }
};

/// What of a node shows on the stage, its hidden parts left out.
std::optional<Rect> shownOnStage(const Node& node) {
    if (!node.visible()) return {};
    std::optional<Rect> shown;
    if (node.children().empty()) shown = node.boundsIn(engine().stage());
    for (const Ptr<Node>& child : node.children()) {
        if (const std::optional<Rect> part = shownOnStage(*child))
            shown = shown ? shown->united(*part) : *part;
    }
    return shown;
}

/// How tall the boy's figure shows on the screen, in pixels, whatever way he is turned.
double heightOnScreen(const Node& boy) {
    for (const Ptr<Node>& child : boy.children()) {
        if (!child->visible() || !dynamic_cast<const Clip*>(child.get())) continue;
        const Rect own = child->boundsIn(boy);
        const Point foot = boy.toStage({own.center().x, own.bottom()});
        const Point head = boy.toStage({own.center().x, own.y});
        return std::hypot(head.x - foot.x, head.y - foot.y);
    }
    return 0;
}

// The world the boy stands on takes the touches and shows whole below the dashboard, the boy as tall as on
// the earth. On a moon the view frames that moon and the ladder back: the earth beyond runs off the top with
// the girl's lists, which he must remember there, and the other moon lies beyond the side of the screen.
TEST_P(BonteWinterHeights, TheBoysWorldShowsWholeAtTheEarthsSizeAndTakesTheTouches) {
    const PlayGround& playground = game.playground();
    std::set<std::pair<int, World>> seen;
    const auto onANewMoon = [&] {
        const World world = playground.round().world();
        return world != World::earth && !seen.contains({activity.level(), world}) && mayMove(game);
    };
    const Node& space = *playground.ladder(1).parent();
    const auto onStage = [&space](const Rect& extent) {
        return Rect::between(space.toStage(extent.origin()), space.toStage(extent.at(BOTTOM_RIGHT)));
    };
    const auto where = [](const Rect& shown) {
        return std::to_string(shown.x) + ", " + std::to_string(shown.y) + " to " +
               std::to_string(shown.right()) + ", " + std::to_string(shown.bottom());
    };
    // On the earth the moons show only in part, below the screen's edge, and take no touches.
    player->playUntil(
        [&] { return playground.round().level().globe(World::moon1).present && mayMove(game); });
    ASSERT_TRUE(playground.round().level().globe(World::moon1).present);
    EXPECT_TRUE(playground.world(World::earth).takesTouches());
    EXPECT_TRUE(belowDashboard().contains(onStage(playground.worldExtent(World::earth))));
    EXPECT_FALSE(playground.world(World::moon1).takesTouches());
    EXPECT_FALSE(playground.world(World::moon2).takesTouches());
    const double earthHeight = heightOnScreen(playground.boy());
    EXPECT_GE(earthHeight, 56);
    const auto over = [&] { return activity.state() == BaseActivity::State::gameOver; };
    while (!over()) {
        player->playUntil([&] { return onANewMoon() || over(); });
        if (!onANewMoon()) break;
        const World moon = playground.round().world();
        const int ladder = moon == World::moon1 ? 1 : 2;
        seen.insert({activity.level(), moon});
        SCOPED_TRACE("level " + std::to_string(activity.level()) + ", moon " + std::to_string(ladder));
        for (const Rect& needed :
             {onStage(playground.worldExtent(moon)), playground.ladder(ladder).boundsIn(engine().stage())}) {
            EXPECT_TRUE(belowDashboard().contains(needed)) << where(needed);
        }
        EXPECT_TRUE(playground.world(moon).takesTouches());
        EXPECT_TRUE(playground.ladder(ladder).takesTouches());
        EXPECT_FALSE(playground.world(World::earth).takesTouches());
        EXPECT_FALSE(playground.ladder(3 - ladder).takesTouches());
        EXPECT_NEAR(heightOnScreen(playground.boy()), earthHeight, 0.5);
        const Rect girl = shownOnStage(playground.girl()).value();
        EXPECT_FALSE(girl.intersects(belowDashboard())) << "the girl and her lists at " << where(girl);
        const World other = moon == World::moon1 ? World::moon2 : World::moon1;
        if (const std::optional<Rect> beyond = shownOnStage(playground.world(other))) {
            EXPECT_FALSE(beyond->intersects(stageRect())) << "the other moon at " << where(*beyond);
        }
    }
    EXPECT_EQ(activity.level(), NO_LEVELS + 1) << "the play gets through every level";
    for (const auto& [level, moon] : std::vector<std::pair<int, World>>{
             {2, World::moon1}, {3, World::moon1}, {4, World::moon1}, {5, World::moon1}, {5, World::moon2}}) {
        EXPECT_TRUE(seen.contains({level, moon})) << "level " << level << " moon " << static_cast<int>(moon);
    }
}

/// How opaque a node shows, with the layers it lies in.
double shownAlpha(const Node& node) {
    double alpha = 1;
    for (const Node* at = &node; at; at = at->parent()) alpha *= at->visible() ? at->alpha() : 0;
    return alpha;
}

// Once the girl has shown her lists, the balls of all three worlds are out. From the earth the moons lie far
// below in a haze, yet the balls on them still show there, however faintly, as the balls of the earth show
// whole.
TEST_P(BonteWinterHeights, FromTheEarthTheBallsOfEveryWorldShowOnceTheListsHaveBeenSeen) {
    const PlayGround& playground = game.playground();
    const auto allOut = [&](World world) {
        const auto& balls = playground.balls(world);
        return !balls.empty() && std::ranges::all_of(balls, [](const auto& ball) {
            return ball->visible() && ball->alpha() == 1;
        });
    };
    // The first level with a moon, as its balls have come out and faded in.
    player->playUntil([&] { return playground.round().level().globe(World::moon1).present; });
    driver.waitUntil([&] { return allOut(World::moon1); }, 10s);
    ASSERT_TRUE(allOut(World::moon1));
    ASSERT_EQ(playground.round().world(), World::earth);
    for (const World world : {World::earth, World::moon1, World::moon2}) {
        if (!playground.round().level().globe(world).present) continue;
        for (const Ptr<Image>& ball : playground.balls(world)) {
            if (!ball->visible()) continue;
            if (world == World::earth) {
                EXPECT_EQ(shownAlpha(*ball), 1);
            } else {
                EXPECT_GE(shownAlpha(*ball), 0.4 - 1e-9) << "a ball of moon " << static_cast<int>(world);
            }
        }
    }
}

/// The pictures under `node` that show on the stage, at any strength.
void collectShown(const Node& node, std::vector<const Image*>& shown) {
    if (!node.visible() || node.alpha() == 0) return;
    if (const auto* image = dynamic_cast<const Image*>(&node)) shown.push_back(image);
    for (const Ptr<Node>& child : node.children()) collectShown(*child, shown);
}

// The near sky of ours, a rocket, a satellite and a saucer, lies in the margins: through the whole play, in
// the earth's view and in each moon's, none of its ink lies where a world, an item or ball on it, the boy,
// the girl and her lists, a ladder or a ladder's light shows, however faintly.
TEST_P(BonteWinterHeights, TheNearSkyLeavesEveryWorldAndLadderBare) {
    const PlayGround& playground = game.playground();
    std::vector<Image*> images = driver.findAll<Image>();
    std::erase_if(images, [&playground](const Image* image) { return !playground.contains(*image); });
    const std::vector<const Image*> near = drawingsOf(images, {"near_sky"});
    ASSERT_EQ(near.size(), 1U);
    EXPECT_FALSE(near.front()->touchable());
    EXPECT_LT(layerIn(playground, *near.front()), layerIn(playground, *playground.ladder(1).parent()));
    std::set<std::pair<int, World>> seen;
    int looks = 0;
    const auto lookAtTheWorlds = [&] {
        ++looks;
        std::vector<const Image*> shown;
        collectShown(*game.playground().ladder(1).parent(), shown);
        for (const Image* picture : shown) {
            if (picture->texture() == texture("meteor")) continue;
            const Rect box = picture->boundsIn(engine().stage()).intersection(stageRect());
            if (box.width <= 0 || box.height <= 0) continue;
            EXPECT_EQ(inkOver(*near.front(), box), 0)
                << "level " << activity.level() << ", world " << static_cast<int>(playground.round().world())
                << ": a picture at " << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
        }
        seen.insert({activity.level(), playground.round().world()});
    };
    const auto over = [&] { return activity.state() == BaseActivity::State::gameOver; };
    player->playUntil([&] {
        if (over()) return true;
        if (mayMove(game)) lookAtTheWorlds();
        return false;
    });
    EXPECT_GT(looks, 100);
    for (const auto& [level, world] : std::vector<std::pair<int, World>>{
             {1, World::earth}, {2, World::moon1}, {5, World::moon1}, {5, World::moon2}}) {
        EXPECT_TRUE(seen.contains({level, world}))
            << "level " << level << " world " << static_cast<int>(world);
    }
}

INSTANTIATE_TEST_SUITE_P(BothHeights, BonteWinterHeights, testing::Values(720, 960),
                         [](const auto& info) { return std::to_string(info.param); });

/// The colour that most of a picture is drawn in: a ball's own, under its pattern and shine.
std::array<int, 3> mostOf(const Texture& picture) {
    std::map<std::array<int, 3>, int> count;
    forEachSolidPixel(picture, 255, [&count](const std::array<int, 3>& rgb) { ++count[rgb]; });
    return std::ranges::max_element(count, {}, [](const auto& entry) { return entry.second; })->first;
}

int chromaOf(const std::array<int, 3>& rgb) {
    const auto [low, high] = std::ranges::minmax(rgb);
    return high - low;
}

// The child looks for balls by their colours, from the earth and from the moons: nothing in the far sky is
// of a ball's hue, lighter or darker, where round far planets would be taken for balls. The sky is looked at
// in the band that both screens show between the dashboard and the tall screen's own low strip.
TEST_F(BonteWinterTest, TheFarSkyHoldsNothingOfABallsHue) {
    std::vector<double> hues;
    for (const char* name : {"ball_1", "ball_2", "ball_3", "ball_4"})
        hues.push_back(hueOf(mostOf(texture(name))));
    const Texture sky = texture("deep_sky");
    constexpr double NEAR_HUE = 20;
    constexpr int TINTED = 60;
    std::vector<int> alike(hues.size());
    for (double y = 185; y < 840; y += 2) {
        for (double x = 1; x < sky.width(); x += 2) {
            const Shade shade = shadeAt(sky, {x, y});
            if (shade.alpha < 0.9) continue;
            const std::array<int, 3> rgb{static_cast<int>(shade.color >> 16 & 0xFF),
                                         static_cast<int>(shade.color >> 8 & 0xFF),
                                         static_cast<int>(shade.color & 0xFF)};
            if (chromaOf(rgb) < TINTED) continue;
            for (std::size_t i = 0; i < hues.size(); ++i) {
                const double apart = std::abs(hueOf(rgb) - hues[i]);
                alike[i] += std::min(apart, 360 - apart) < NEAR_HUE;
            }
        }
    }
    for (std::size_t i = 0; i < hues.size(); ++i)
        EXPECT_EQ(alike[i], 0) << "ball " << i + 1 << ", hue " << hues[i];
}

TEST_F(BonteWinterTest, ADeliveryPaysPerBallAndTheLevelTenMore) {
    waitUntilFree();
    driver.tap(playground().tapPoint(middleOf(8)));
    waitUntilFree();
    const Level& level = playground().round().level();
    const std::vector<int>& list = level.lists.front();
    const Globe& earth = level.globe(World::earth);
    ASSERT_EQ(earth.balls.size(), 2u);
    const int last = std::max(earth.balls[0].slice, earth.balls[1].slice);
    driver.tap(playground().tapPoint(middleOf(last + 1)));
    waitUntilFree();
    EXPECT_EQ(playground().round().carried(), list) << "the shipped first level is picked in its order";
    driver.tap(playground().tapPoint(middleOf(MEETING_SLICE)));
    driver.waitUntil([this] { return activity.level() == 2; });
    EXPECT_EQ(activity.score(), 10 + static_cast<int>(list.size()));
}

}  // namespace
}  // namespace velko::bontewinter

namespace velko::bontewinter {
namespace {

TEST_F(BonteWinterTest, EachPreparationDealsTheLevelsNextAlternative) {
    std::vector<const Level*> dealt;
    for (int i = 0; i < 3; ++i) {
        game.prepare(2);
        dealt.push_back(&playground().round().level());
    }
    EXPECT_NE(dealt[0], dealt[1]);
    EXPECT_EQ(dealt[0], dealt[2]);
    const auto& alternatives = game.levels().at(1);
    EXPECT_TRUE(dealt[0] == &alternatives[0] || dealt[0] == &alternatives[1]);
}

TEST_F(BonteWinterTest, TheDashboardEndsOnTheLevelAfterTheLast) {
    player->playUntil([this] { return activity.level() == NO_LEVELS; });
    EXPECT_EQ(activity.level(), NO_LEVELS);
    player->playToTheEnd();
    EXPECT_EQ(activity.level(), NO_LEVELS + 1);
}

// A level's result follows its delivery by a second, and the time can run out between them.
TEST_F(BonteWinterTest, AResultThatComesAfterTheTimeOutBringsNothing) {
    waitUntilFree();
    driver.tap(playground().tapPoint(middleOf(MEETING_SLICE)));
    waitUntilFree();
    const Globe& earth = playground().round().level().globe(World::earth);
    driver.tap(playground().tapPoint(middleOf(std::max(earth.balls[0].slice, earth.balls[1].slice) + 1)));
    waitUntilFree();
    driver.waitUntil([this] { return activity.remainedTime() <= 1; }, 400s);
    driver.tap(playground().tapPoint(middleOf(MEETING_SLICE)));
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.score(), BaseActivity::PATIENCE_SCORE)
        << "the delivery's two points, raised to the least";
}

}  // namespace
}  // namespace velko::bontewinter
