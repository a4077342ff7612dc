#include "Player.h"

#include <algorithm>
#include <set>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/TitleScenery.h"
#include "activity/TutorialScenery.h"
#include "activity/common/Areas.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::brokencalculator {
namespace {

TEST(BrokenCalculatorEntry, TypesNumbersAndSumsThemAsTheKeysSay) {
    struct Case {
        const char* keys;
        const char* shown;  ///< after the last key
        std::optional<int> result;
    };
    for (const auto& [keys, shown, result] : std::vector<Case>{
             {"7=", "7", 7},
             {"=", "0", 0},
             {"123", "12", std::nullopt},
             {"5++3=", "8", 8},
             {"45+38+", "83", std::nullopt},
             {"45+38+9=", "92", 92},
             {"05=", "5", 5},
             {"99+99+", "198", std::nullopt},
             {"12C", "0", std::nullopt},
             {"12C3=", "3", 3},
         }) {
        Entry entry;
        std::string display = "0";
        std::optional<int> last;
        for (const char* key = keys; *key; ++key) {
            last.reset();
            if (*key == '+') {
                if (const auto sum = entry.add()) display = *sum;
            } else if (*key == '=') {
                last = entry.run();
                display = std::to_string(*last);
            } else if (*key == 'C') {
                entry.clear();
                display = "0";
            } else {
                display = entry.digit(*key - '0');
            }
        }
        EXPECT_EQ(display, shown) << keys;
        EXPECT_EQ(last, result) << keys;
    }
}

TEST(BrokenCalculatorTargets, EachLevelHasTwoSmallAndTwoLargeDigitsAndTenTypableTargets) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        Targets targets(random);
        for (int level = 1; level <= 5; ++level) {
            const LevelPlan plan = targets.next(random);
            EXPECT_LE(plan.digits[0], 4);
            EXPECT_LE(plan.digits[1], 4);
            EXPECT_GE(plan.digits[2], 5);
            EXPECT_GE(plan.digits[3], 5);
            ASSERT_EQ(plan.targets.size(), NO_TARGETS);
            const int minDigit = std::ranges::min(plan.digits);
            for (int i = 0; i < NO_TARGETS; ++i) {
                const int target = plan.targets[i];
                EXPECT_GT(target, minDigit);
                EXPECT_LE(target, END_NUMBER);
                EXPECT_TRUE(keysFor(target, plan.digits)) << target;
                for (int j = 0; j < i; ++j) EXPECT_NE(plan.targets[j], target);
            }
        }
    }
}

TEST(BrokenCalculatorTargets, DigitsThatCannotMakeTenTargetsGiveWay) {
    // No sum of these exceeds the smallest digit: without a bound the draw would never end.
    Random random(7);
    EXPECT_FALSE(drawTargets({0, 0, 0, 0}, random));
    // Sums of three of these are only the nine multiples of 3 up to 27: whatever the draw, it ends.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random again(seed);
        if (const auto targets = drawTargets({0, 3, 6, 9}, again)) {
            EXPECT_EQ(targets->size(), NO_TARGETS);
        }
    }
}

// A bomb slides in by its own height from just above the top edge, so that its top meets the top edge as it
// begins to sink, and sinks from there: it lasts as long at every height. Its number shows whole below the
// dashboard from then on (its line's box less than a unit into the dashboard's row at first), in every lane
// and at both heights, while the rest of it sinks into view.
TEST(BrokenCalculatorLayout, EveryBombSinksFromTheTopEdgeWithItsNumberBelowTheDashboardAtBothHeights) {
    inPlayAtEachHeight<Game>("BrokenCalculator", [](Driver& driver, const Game& game, double) {
        std::set<double> lanes;
        driver.waitUntil(
            [&] {
                for (const auto& bomb : game.bombs()) {
                    if (!lanes.insert(bomb->x()).second) continue;
                    // Caught in the first frame in which it sinks, it has sunk by one frame's fall at most.
                    const Rect bounds = bomb->stageBounds();
                    EXPECT_GE(bounds.y, 0) << "lane at " << bomb->x();
                    EXPECT_LE(bounds.y, bomb->vy + 1e-9) << "lane at " << bomb->x();
                    const Text& label = bomb->label();
                    const Rect ink = label.textBounds();
                    const Rect number =
                        Rect::between(label.toStage(ink.at(TOP_LEFT)), label.toStage(ink.at(BOTTOM_RIGHT)));
                    // The line's box begins less than a unit above the row's edge, above the figures' tops.
                    EXPECT_TRUE(belowDashboard().contains(number.translated({0, 1})))
                        << "lane at " << bomb->x();
                }
                return lanes.size() == 5;
            },
            30s);
    });
}

// The tutorial shows the play in a window of its own screen: in the scene where the child blows bombs up, all
// ten stand whole inside the window, and so does the calculator whose keys the child taps.
TEST(BrokenCalculatorTutorial, ShowsItsBombsAndCalculatorWholeInsideItsWindow) {
    inTutorialAtEachHeight(
        "BrokenCalculator", 2, [&](Driver& driver, const BaseInstruction& tutorial, double) {
            const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
            driver.waitUntil([&demo] { return demo.bombs().size() == 10; });
            ASSERT_TRUE(demo.clipRect());
            const Rect window = Rect::between(demo.toStage(demo.clipRect()->at(TOP_LEFT)),
                                              demo.toStage(demo.clipRect()->at(BOTTOM_RIGHT)));
            EXPECT_TRUE(stageRect().contains(window));
            std::vector<const Node*> pieces{&demo.calculator()};
            for (const auto& bomb : demo.bombs()) pieces.push_back(bomb.get());
            for (const Node* piece : pieces) {
                const Rect drawn = piece->stageBounds();
                EXPECT_TRUE(window.contains(drawn))
                    << drawn.x << ", " << drawn.y << " to " << drawn.right() << ", " << drawn.bottom();
            }
        });
}

// Around the window the first scene shows a room: one picture behind the window's frame and the demo, over
// the whole screen, that no touch reaches; the paper shows as the room's wall and, through the window, its
// night.
TEST(BrokenCalculatorTutorial, SetsItsWindowInARoomThatFillsTheScreenBehindIt) {
    inTutorialAtEachHeight("BrokenCalculator", 1, [&](Driver&, const BaseInstruction& tutorial, double) {
        const Node& demo = tutorial.demo();
        const auto& layer = demo.parent()->children();
        const auto at = std::ranges::find_if(layer, [&](const auto& child) { return child.get() == &demo; });
        ASSERT_NE(at, layer.end());
        const auto room = std::find_if(layer.begin(), at, [](const auto& child) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            return image && image->stageBounds().contains(stageRect());
        });
        ASSERT_NE(room, at) << "no picture over the whole screen behind the demo";
        EXPECT_FALSE((*room)->touchable());
        EXPECT_TRUE(std::any_of(std::next(room), at, [](const auto& child) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            return image && image->texture() == texture("window_rim");
        })) << "the window's frame stands between the room and the demo";
    });
}

// The window's frame starts below the band of messages, so that the band cuts none of its rim, at both
// heights.
TEST(BrokenCalculatorTutorial, StandsItsWindowsFrameWhollyBelowTheBandOfMessages) {
    inEachTutorialScene("BrokenCalculator", {1, 2},
                        [&](Driver& driver, const BaseInstruction& tutorial, int, double) {
                            const std::optional<Rect> band = messageBand(driver, tutorial);
                            ASSERT_TRUE(band);
                            const Image* rim = sceneryNamed(driver, tutorial, "window_rim");
                            ASSERT_NE(rim, nullptr);
                            EXPECT_GE(rim->stageBounds().y, band->bottom());
                        });
}

class BrokenCalculatorTest : public GameFixture<Game> {
protected:
    BrokenCalculatorTest() : GameFixture({.game = "BrokenCalculator"}) { player->startPlay(); }

    void type(int number) {
        const auto keys = keysFor(number, game.plan().digits);
        ASSERT_TRUE(keys) << number;
        for (const std::string& key : *keys) driver.tap(game.calculator().key(key));
    }
    void waitForActiveBombs(int count) {
        driver.waitUntil([this, count] { return std::ssize(game.bombs()) >= count; });
    }
    /// A number that the keys can type but that no bomb of the level bears.
    int noBombsNumber() const {
        for (int number = 1;; ++number) {
            if (std::ranges::find(game.plan().targets, number) == game.plan().targets.end() &&
                keysFor(number, game.plan().digits))
                return number;
        }
    }
};

TEST_F(BrokenCalculatorTest, ARightSumBlowsUpItsBombAndAWrongOneCostsAPoint) {
    waitForActiveBombs(1);
    const int number = game.bombs().front()->number();
    type(number);
    EXPECT_TRUE(game.bombs().empty());
    EXPECT_EQ(activity.score(), 10);
    EXPECT_EQ(game.calculator().shown(), std::to_string(number));
    type(noBombsNumber());
    EXPECT_EQ(activity.score(), 9);
    // A bomb still sliding in takes no sum.
    driver.waitUntil([this] { return game.targetsLeft() == NO_TARGETS - 2; });
    type(game.plan().targets[1]);
    EXPECT_EQ(activity.score(), 8);
    EXPECT_TRUE(game.bombs().empty());
}

TEST_F(BrokenCalculatorTest, ABombOnTheGroundCostsFiveButNeverBelowNothing) {
    waitForActiveBombs(1);
    type(game.bombs().front()->number());
    type(noBombsNumber());
    type(noBombsNumber());
    ASSERT_EQ(activity.score(), 8);
    // The second bomb falls unhindered; the one-point misses bring it to 3 before it lands.
    for (int i = 0; i < 5; ++i) type(noBombsNumber());
    ASSERT_EQ(activity.score(), 3);
    waitForActiveBombs(1);
    const Ptr<Bomb> falling = game.bombs().front();
    driver.waitUntil([&falling] { return !falling->parent(); }, 120s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(BrokenCalculatorTest, ALevelWaitsForItsLastBombWhileItSlidesIn) {
    // Clear the first eight as they land, and keep the ninth until the tenth is on its way in.
    for (int i = 0; i < NO_TARGETS - 2; ++i) {
        waitForActiveBombs(1);
        type(game.bombs().front()->number());
    }
    driver.waitUntil([this] { return game.targetsLeft() == 0; });
    ASSERT_EQ(game.bombs().size(), 1U);
    type(game.bombs().front()->number());
    driver.wait(1.5s);
    EXPECT_EQ(activity.level(), 1);
    ASSERT_EQ(game.bombs().size(), 1U);
    type(game.bombs().front()->number());
    EXPECT_EQ(activity.score(), 100);
    driver.waitUntil([this] { return activity.level() == 2; });
    driver.wait(1.5s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(game.targetsLeft(), NO_TARGETS - 1);
}

// The spawn timer stops itself on its tick after the tenth bomb has landed; the level's end must outlast that
// tick, whenever the last bomb goes.
TEST(BrokenCalculatorLevelEnd, ComesWhenTheLastBombGoesAtAnyMomentAfterItLands) {
    for (const Seconds clearedAfter : {1.0s, 3.9s, 4.4s, 4.6s}) {
        SCOPED_TRACE(clearedAfter.count());
        Driver driver({.game = "BrokenCalculator"});
        const BaseActivity& activity = runningActivity();
        const auto& game = dynamic_cast<const Game&>(activity.game());
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        // All the keys of the front bomb's sum but "=", which `run` presses.
        const auto typeFront = [&](const std::function<void()>& run) {
            auto keys = keysFor(game.bombs().front()->number(), game.plan().digits).value();
            const std::string equals = keys.back();
            keys.pop_back();
            for (const std::string& key : keys) driver.tap(game.calculator().key(key));
            run();
            driver.tap(game.calculator().key(equals));
        };
        for (int i = 0; i < NO_TARGETS - 1; ++i) {
            driver.waitUntil([&] { return !game.bombs().empty(); });
            typeFront([] {});
        }
        driver.waitUntil([&] { return !game.bombs().empty(); });
        ASSERT_EQ(game.targetsLeft(), 0);
        const Seconds landed = engineTime();
        typeFront([&] { driver.waitUntil([&] { return engineTime() >= landed + clearedAfter; }); });
        ASSERT_TRUE(game.bombs().empty());
        EXPECT_NO_THROW(driver.waitUntil([&] { return activity.level() == 2; }, 10s));
    }
}

// The title shows the calculator and, beside it, the five numbered bombs in their order, each whole within
// the top quarter.
TEST(BrokenCalculatorTitle, ShowsTheFiveNumberedBombsInOrderBesideTheCalculator) {
    inTitleAtEachHeight("BrokenCalculator", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Calculator* calculator = nullptr;
        for (const Calculator* candidate : driver.findAll<Calculator>()) {
            if (picture.contains(*candidate)) calculator = candidate;
        }
        ASSERT_NE(calculator, nullptr);
        std::vector<const Bomb*> bombs;
        for (const Bomb* bomb : driver.findAll<Bomb>()) {
            if (picture.contains(*bomb)) bombs.push_back(bomb);
        }
        std::ranges::sort(bombs, {}, [](const Bomb* bomb) { return bomb->stageBounds().x; });
        std::vector<int> numbers;
        for (const Bomb* bomb : bombs) {
            numbers.push_back(bomb->number());
            const Rect bounds = bomb->stageBounds();
            EXPECT_LE(bounds.right(), calculator->stageBounds().x);
            EXPECT_GE(bounds.y, 0);
            EXPECT_LE(bounds.bottom(), std::floor(height / 4));
        }
        EXPECT_EQ(numbers, (std::vector<int>{47, 63, 29, 7, 52}));
    });
}

// What stands on the title's field stands whole in the strip at both heights: none of it is cut by the top of
// the screen or a side, none lies under the back control, and all of it stays out of the band.
TEST(BrokenCalculatorTitle, ItsFieldsThingsStandWholeInTheStripAndClearOfTheBackControl) {
    inTitleAtEachHeight("BrokenCalculator", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Image* things = pictureIn(driver, picture, "title_things");
        ASSERT_NE(things, nullptr);
        EXPECT_FALSE(things->takesTouches());
        const Rect stage = stageRect();
        const double band = std::floor(height / 4);
        EXPECT_GT(inkOver(*things, Rect{{0, 0}, {stage.width, band}}), 0);
        EXPECT_EQ(inkOver(*things, Rect{{0, 0}, {stage.width, 4}}), 0) << "off the top";
        EXPECT_EQ(inkOver(*things, Rect{{0, 0}, {4, band}}), 0) << "off the left side";
        EXPECT_EQ(inkOver(*things, Rect{{stage.width - 4, 0}, {4, band}}), 0) << "off the right side";
        EXPECT_EQ(inkOver(*things, Rect::between({0, band}, stage.at(BOTTOM_RIGHT))), 0) << "into the band";
        const Rect back = SceneManager::instance().backControl().stageBounds().inflated(8);
        EXPECT_EQ(inkOver(*things, back), 0) << "under the back control";
    });
}

}  // namespace
}  // namespace velko::brokencalculator
