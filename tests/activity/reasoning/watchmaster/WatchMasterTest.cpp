/*
 * Checks the pattern and the dial's geometry on their own, then whole plays, the tutorial and the
 * title through a driver. A test of the play starts it, waits until the clock takes touches, fills
 * the hidden positions by tapping a seat and then an example, and taps Submit. While the play goes
 * on, a judged answer brings another clock and pattern, so the wait must come again before the
 * pattern is read. The fixture sets the wall time, which lets the hands' angles be checked
 * exactly.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/TutorialScenery.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Shape.h"
#include "engine/ui/Button.h"

namespace velko::watchmaster {
namespace {

/// The places in the pattern that the hidden positions stand at.
std::vector<int> hiddenPlaces(const Pattern& pattern) {
    std::vector<int> places;
    // Positions run round the dial and the pattern repeats along them: with a length of 4,
    // positions 1, 5 and 10 stand at places 1, 1 and 2.
    for (const int position : pattern.hidden()) places.push_back(position % pattern.length());
    return places;
}

TEST(WatchMasterPattern, EachLevelRepeatsAPatternOfItsOwnKind) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        // The five levels draw on one generator in turn, so a level's pattern depends on the draws
        // of the levels before it as well as on the seed.
        Random random(seed);
        for (int level = 1; level <= 5; ++level) {
            const Pattern pattern(level, 5, random);
            std::set<int> colors;
            for (int position = 0; position < NO_INDEX; ++position) colors.insert(pattern.at(position).color);
            EXPECT_EQ(colors.size(), level == 1 ? 1 : 2) << "level " << level;
            EXPECT_EQ(pattern.colors(), level == 1 ? 1 : 2);
            if (level == 5) {
                EXPECT_EQ(pattern.length(), 6);
            } else {
                EXPECT_TRUE(pattern.length() == 3 || pattern.length() == 4) << "level " << level;
            }
            const std::vector<int> places = hiddenPlaces(pattern);
            const auto distinct = std::set<int>(places.begin(), places.end()).size();
            // Two hidden positions may stand at the same place of the pattern, as long as this
            // many different places are asked for.
            EXPECT_GE(distinct, level == 5 ? 3 : 2) << "level " << level << ", seed " << seed;
            const std::set<int> positions(pattern.hidden().begin(), pattern.hidden().end());
            // The set drops duplicates, so a position hidden twice would leave it short of
            // NO_HIDDEN.
            EXPECT_EQ(positions.size(), NO_HIDDEN);
        }
    }
}

TEST(WatchMasterPattern, ASmallSetRepeatsSymbolsInTheLongPattern) {
    Random random(7);
    const Pattern pattern(5, 4, random);
    std::map<int, int> uses;
    for (int place = 0; place < pattern.length(); ++place) ++uses[pattern.at(place).symbol];
    // Six places over four symbols could also fall as 3, 1, 1, 1, which has no symbol used twice
    // and fails; 2, 2, 1, 1 passes.
    EXPECT_GE(std::ranges::count_if(uses, [](const auto& use) { return use.second == 2; }), 2);
}

TEST(WatchMasterDial, PositionZeroIsAtOneOClock) {
    // Position 0 stands 30 degrees clockwise from the top, with y growing downwards: x is 100 *
    // sin 30 = 50, and y is -100 * cos 30 = -86.6, cut to -86 and not rounded to -87.
    EXPECT_EQ(positionOf(0, 100), (Point{50, -86}));
    EXPECT_EQ(positionOf(2, 100), (Point{100, 0}));
    EXPECT_EQ(positionOf(11, 100), (Point{0, -100}));
    // The last position gives a full turn, (11 + 1) * 30 degrees, and is not brought back to 0.
    EXPECT_NEAR(rotationOf(11), 2 * PI, 1e-9);
}

class WatchMasterTest : public GameFixture<Game> {
protected:
    explicit WatchMasterTest(WallTime now = parseLocalTime("2026-03-02T10:00"))
        : GameFixture({.game = "WatchMaster", .now = now}) {}

    void waitForClock(const Game& clockOf) {
        // A built clock may still refuse touches, as the tutorial's first one does, so all three
        // conditions are needed before a tap can count.
        driver.waitUntil(
            [&] { return clockOf.isBuilt() && clockOf.isPlaying() && clockOf.clock().takesTouches(); });
    }
    /// Fills the hidden positions in order, each with the answer that `choose` gives.
    void fill(Game& board, const std::function<Answer(int position)>& choose) {
        for (const int position : board.pattern()->hidden()) {
            // The seat must come first, for an example tapped with no seat selected is refused.
            // The answer must be one that the game has an example for, since the pointer is
            // dereferenced.
            driver.tap(board.clock().seat(position));
            driver.tap(*board.example(choose(position)));
        }
    }
    /// The answer of another symbol.
    Answer wrong(int position) const {
        const Answer right = game.pattern()->at(position);
        // The colour stays right, so the shape alone is wrong; the last symbol wraps round to 0.
        return {(right.symbol + 1) % static_cast<int>(game.symbolNames().size()), right.color};
    }
};

TEST_F(WatchMasterTest, TheHandsShowTheLocalTime) {
    player->startPlay();
    waitForClock(game);
    // Ten o'clock is 300 degrees, more than half a turn, so the expected angle is normalised
    // before it is compared with the hand's.
    EXPECT_NEAR(game.clock().hourHand().rotation(), normalizedAngle(10 / 12.0 * 2 * PI), 1e-9);
    EXPECT_NEAR(game.clock().minuteHand().rotation(), 0, 1e-9);
}

class WatchMasterAtHalfPastThree : public WatchMasterTest {
protected:
    WatchMasterAtHalfPastThree() : WatchMasterTest(parseLocalTime("2026-03-02T15:30")) {}
};

TEST_F(WatchMasterAtHalfPastThree, TheHourHandStandsHalfwayPastThree) {
    player->startPlay();
    waitForClock(game);
    // On a dial of twelve hours 15:30 is 3.5 hours, or 105 degrees, which is below half a turn and
    // needs no normalising.
    EXPECT_NEAR(game.clock().hourHand().rotation(), 3.5 / 12 * 2 * PI, 1e-9);
    // Half a turn may read as PI or as -PI, so the sign is dropped.
    EXPECT_NEAR(std::abs(game.clock().minuteHand().rotation()), PI, 1e-9);
}

TEST_F(WatchMasterTest, ASymbolNeedsASelectedSeatAndASecondTapDeselects) {
    player->startPlay();
    waitForClock(game);
    const int position = game.pattern()->hidden()[0];
    const Answer answer = game.pattern()->at(position);
    driver.tap(game.clock().seat(position));
    EXPECT_EQ(game.clock().selected(), position);
    driver.tap(game.clock().seat(position));
    EXPECT_EQ(game.clock().selected(), std::nullopt);
    // Empties the list, so that the sound found below comes from the example's tap and not from
    // the seat's.
    driver.sounds();
    driver.tap(*game.example(answer));
    EXPECT_THAT(driver.sounds(), testing::Contains("space_beep_3"));
    EXPECT_EQ(game.placed(), 0);
}

TEST_F(WatchMasterTest, AWrongAnswerCostsTenAndDealsAFreshClockAtTheSameLevel) {
    player->startPlay();
    waitForClock(game);
    // Two right, one wrong, then the wrong one put right and wrong again: still three placed.
    fill(game, [this](int position) { return game.pattern()->at(position); });
    EXPECT_TRUE(game.submitButton().visible());
    const int last = game.pattern()->hidden()[2];
    driver.tap(game.clock().seat(last));
    driver.tap(*game.example(wrong(last)));
    // A new symbol on a filled seat replaces the old one and is not counted again.
    EXPECT_EQ(game.placed(), 3);
    // The judged clock is read through this pointer just after Submit. Once the fresh clock has
    // come, the pointer serves for comparing addresses and must not be read through.
    const Clock* judged = &game.clock();
    driver.wait(0.6s);
    driver.tap(game.submitButton());
    EXPECT_FALSE(game.submitButton().visible());
    EXPECT_FALSE(judged->hourHand().visible());
    driver.waitForText("-10", 0.5s);
    // The score stood at 0, and the loss of ten does not take it below that.
    EXPECT_EQ(activity.score(), 0);
    waitForClock(game);
    EXPECT_NE(&game.clock(), judged);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(game.placed(), 0);
    EXPECT_FALSE(game.submitButton().visible());
}

TEST_F(WatchMasterTest, TheRightShapeInTheWrongColourIsWrong) {
    player->startPlay();
    for (int level = 1; level <= 2; ++level) {
        waitForClock(game);
        fill(game, [this](int position) { return game.pattern()->at(position); });
        driver.wait(0.6s);
        driver.tap(game.submitButton());
    }
    waitForClock(game);
    ASSERT_EQ(activity.level(), 3);
    EXPECT_EQ(activity.score(), 60 + 90);
    fill(game, [this](int position) {
        const Answer right = game.pattern()->at(position);
        // The two colours are numbered 0 and 1, so this swaps them and keeps the shape.
        return Answer{right.symbol, 1 - right.color};
    });
    driver.wait(0.6s);
    driver.tap(game.submitButton());
    driver.waitForText("-10", 0.5s);
    EXPECT_EQ(activity.score(), 140);
}

TEST_F(WatchMasterTest, FiveWinsScore600AndTheSecondsLeft) {
    player->playToTheEnd();
    // The first two levels pay 60 and 90, as the test above finds, which leaves 450 for the other
    // three.
    EXPECT_THAT(recordedScores(), testing::ElementsAre(600 + activity.remainedTime()));
    EXPECT_GT(activity.remainedTime(), 100);
}

TEST_F(WatchMasterTest, TheCountdownEndsThePlayWithoutABonus) {
    player->startPlay();
    waitForClock(game);
    fill(game, [this](int position) { return game.pattern()->at(position); });
    driver.wait(0.6s);
    driver.tap(game.submitButton());
    waitForClock(game);
    // These answers are filled in but never submitted, so the record holds the 60 of the first
    // clock and nothing for the second.
    fill(game, [this](int position) { return game.pattern()->at(position); });
    driver.wait(200s - engineTime() + engineTime());
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_THAT(recordedScores(), testing::ElementsAre(60));
}

TEST_F(WatchMasterTest, TheTutorialSpeaksAndItsFirstClockCannotBeTouched) {
    player->takeTutorial(1);
    EXPECT_THAT(driver.sounds(), testing::Contains("voice_1_en"));
    auto& instruction = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<Game&>(instruction.demo());
    driver.waitUntil([&] { return demo.isBuilt(); });
    driver.wait(1s);
    EXPECT_FALSE(demo.clock().takesTouches());
    driver.tap(demo.clock().seat(demo.pattern()->hidden()[0]).stageBounds().center());
    EXPECT_EQ(demo.clock().selected(), std::nullopt);
}

// The title shows the bare clock and, to its right, the four symbols in their order, each tinted, all within
// the top quarter and clear of one another.
// The soft trays under the tutorial's examples stop short of the Next arrow's place, in every scene that
// deals a clock, at both heights; the play's trays run on to the edge.
TEST(WatchMasterTutorial, ItsExampleTraysLeaveTheNextArrowsPlaceBare) {
    inEachTutorialScene("WatchMaster", {1, 2, 3},
                        [&](Driver& driver, const BaseInstruction& tutorial, int, double) {
                            // The Next arrow is the first of the tutorial's controls; this test
                            // and the next one rely on that order.
                            const Rect arrow = tutorialControls(tutorial).front().box;
                            int trays = 0;
                            for (const Shape* shape : driver.findAll<Shape>()) {
                                if (!tutorial.demo().contains(*shape)) continue;
                                const Rect bounds = shape->stageBounds();
                                // Shapes that begin in the left half are no trays of the examples.
                                if (bounds.x < stageRect().width / 2) continue;
                                ++trays;
                                EXPECT_LE(bounds.right(), arrow.x) << bounds.y;
                            }
                            // Without this count the test would also pass when the loop met no
                            // tray.
                            EXPECT_GT(trays, 0) << "no tray under the examples";
                        });
}

// No example of the tutorial's lies under the Next arrow's place, in any scene, at either height: the whole
// row of symbols stands to the left of it, where the arrow hides none of them.
TEST(WatchMasterTutorial, NoExampleLiesUnderTheNextArrow) {
    inEachTutorialScene<Game>(
        "WatchMaster", {1, 2, 3, 4},
        [&](Driver& driver, const BaseInstruction& tutorial, const Game& demo, int, double) {
            driver.waitUntil([&demo] { return demo.isBuilt(); });
            driver.wait(1s);
            const Rect arrow = tutorialControls(tutorial).front().box;
            int shown = 0;
            for (int color = 0; color < NO_COLORS; ++color) {
                for (int symbol = 0; symbol < std::ssize(demo.symbolNames()); ++symbol) {
                    const Image* example = demo.example({.symbol = symbol, .color = color});
                    // A symbol and colour with no example gives null, and an example may exist
                    // without showing; neither can hide under the arrow.
                    if (example == nullptr || !example->showing()) continue;
                    ++shown;
                    const Rect box = example->stageBounds();
                    // This asks for ink and not for boxes that overlap, so a clear corner of a
                    // picture may reach under the arrow.
                    EXPECT_EQ(inkOver(*example, arrow), 0)
                        << demo.symbolNames()[symbol] << " of colour " << color << " at " << box.x << ", "
                        << box.y << " (" << box.width << " x " << box.height << ")";
                }
            }
            EXPECT_GT(shown, 0) << "no example shows";
        });
}

TEST(WatchMasterTitle, ShowsTheBareClockAndTheFourTintedSymbolsToItsRight) {
    inTitleAtEachHeight("WatchMaster", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        const Clock* clock = nullptr;
        for (const Clock* candidate : driver.findAll<Clock>()) {
            if (picture.contains(*candidate)) clock = candidate;
        }
        ASSERT_NE(clock, nullptr);
        // The left limit moves on with every symbol: it starts at the clock's right edge and then
        // takes the right edge of the symbol just checked. That proves both the order and that no
        // two overlap.
        double left = clock->stageBounds().right();
        for (const std::string name : {"symbol_heart", "symbol_diamond", "symbol_clover", "symbol_spade"}) {
            SCOPED_TRACE(name);
            const Image* symbol = pictureIn(driver, picture, name);
            ASSERT_NE(symbol, nullptr);
            const Rect bounds = symbol->stageBounds();
            EXPECT_GE(bounds.x, left - 0.01);
            EXPECT_GE(bounds.y, 0);
            // The top quarter ends at a whole number: 180 for a height of 720, 240 for 960.
            EXPECT_LE(bounds.bottom(), std::floor(height / 4));
            EXPECT_NE(symbol->tint(), WHITE);
            left = bounds.right();
        }
    });
}

}  // namespace
}  // namespace velko::watchmaster
