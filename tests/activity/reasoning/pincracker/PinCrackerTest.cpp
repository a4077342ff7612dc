#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "engine/display/Bitmap.h"

namespace velko::pincracker {
namespace {

// The vault that the play lies in is out of focus: no two neighbouring pixels of its picture differ sharply,
// as those across a drawn edge would.
TEST(PinCrackerPlay, LiesInTheVaultOutOfFocus) {
    Driver driver({.game = "PinCracker"});
    const Texture vault = texture("bg");
    const Pixels& pixels = vault.bitmap()->pixels();
    const Rect area = vault.pixels();
    int sharpest = 0;
    const auto step = [&sharpest](const Rgba& one, const Rgba& other) {
        for (const auto& [a, b] :
             {std::pair{one.red, other.red}, {one.green, other.green}, {one.blue, other.blue}})
            sharpest = std::max(sharpest, std::abs(a - b));
    };
    for (int y = static_cast<int>(area.y); y + 1 < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x + 1 < static_cast<int>(area.right()); ++x) {
            step(pixels.at(x, y), pixels.at(x + 1, y));
            step(pixels.at(x, y), pixels.at(x, y + 1));
        }
    }
    EXPECT_LT(sharpest, 64);
}

TEST(PinCrackerCode, FourDifferentDigitsNoneAtItsOwnPlace) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        const Code code(random);
        const auto& digits = code.digits();
        for (int i = 0; i < NO_DIGITS; ++i) {
            EXPECT_NE(digits[i], i);
            for (int j = 0; j < i; ++j) EXPECT_NE(digits[i], digits[j]);
        }
    }
}

TEST(PinCrackerCode, EachDigitIsJudgedByItself) {
    const Code code({3, 7, 0, 9});
    struct Case {
        int digit, position;
        Judgement judgement;
    };
    for (const auto& [digit, position, judgement] : std::vector<Case>{{3, 0, Judgement::correct},
                                                                      {3, 1, Judgement::present},
                                                                      {3, 3, Judgement::present},
                                                                      {5, 2, Judgement::absent},
                                                                      {9, 3, Judgement::correct}}) {
        EXPECT_EQ(code.judge(digit, position), judgement) << digit << " at " << position;
    }
}

// The safe stands at the left edge, or a little in from it so as to stand whole in its niche, centred in the
// height; the display is centred in the width to its right with its bottom 5 above the middle line, and the
// pad's top 5 below it with the same left edge; all of it below the dashboard and on the screen, at both
// heights.
TEST(PinCrackerLayout, TheSafeStandsOnTheLeftAndTheDisplayAndPadAroundTheMiddleToItsRightAtBothHeights) {
    inPlayAtEachHeight<Game>("PinCracker", [](Driver&, const Game& game, double height) {
        const Rect safe = game.safe().stageBounds();
        const Rect display = game.display().stageBounds();
        const Rect pad = game.keyPad().stageBounds();
        const double middle = height / 2;
        EXPECT_GE(safe.x, 0);
        EXPECT_LE(safe.x, 24);
        EXPECT_NEAR(safe.center().y, middle, 1);
        EXPECT_NEAR(display.center().x, (safe.right() + stageRect().width) / 2, 1);
        EXPECT_NEAR(display.bottom(), middle - 5, 0.5);
        EXPECT_NEAR(pad.y, middle + 5, 0.5);
        EXPECT_NEAR(pad.x, display.x, 0.5);
        for (const Rect& piece : {safe, display, pad}) EXPECT_TRUE(belowDashboard().contains(piece));
    });
}

class PinCrackerTest : public GameFixture<Game> {
protected:
    PinCrackerTest() : GameFixture({.game = "PinCracker"}) { player->startPlay(); }

    void type(const std::array<int, NO_DIGITS>& digits) {
        driver.waitUntil([this] { return game.keyPad().takesTouches(); });
        for (const int digit : digits) driver.tap(game.keyPad().key(digit));
    }
};

TEST_F(PinCrackerTest, AWrongGuessStaysOnTheDisplayUntilTheNextKeyAndCostsNothing) {
    const auto& code = game.code().digits();
    int missing = 0;
    while (std::ranges::find(code, missing) != code.end()) ++missing;
    type({code[0], code[0], code[0], missing});
    driver.wait(1s);
    EXPECT_EQ(game.display().digit(0).status(), Judgement::correct);
    EXPECT_EQ(game.display().digit(1).status(), Judgement::present);
    EXPECT_EQ(game.display().digit(3).status(), Judgement::absent);
    EXPECT_TRUE(game.display().digit(3).isRevealed());
    EXPECT_FALSE(game.safe().isOpen());
    EXPECT_EQ(activity.score(), 0);
    driver.tap(game.keyPad().key(code[0]));
    EXPECT_FALSE(game.display().digit(3).isRevealed());
}

TEST_F(PinCrackerTest, FourGreensOpenTheSafeAndTheNextComesWithANewCode) {
    const auto code = game.code().digits();
    type(code);
    // The pad is shut while the guess is judged.
    driver.tap(game.keyPad().key(code[0]).stageBounds().center());
    driver.wait(1s);
    EXPECT_TRUE(game.safe().isOpen());
    EXPECT_EQ(activity.score(), 50);
    driver.waitUntil([this] { return !game.safe().isOpen() && game.keyPad().takesTouches(); });
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(game.typed(), 0);
}

}  // namespace
}  // namespace velko::pincracker
