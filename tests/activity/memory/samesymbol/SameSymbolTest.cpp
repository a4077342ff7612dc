#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/memory/samesymbol/SymbolCard.h"
#include "app/Constants.h"
#include "app/view/base/BaseTitle.h"
#include "app/view/base/GameFolder.h"

namespace velko::samesymbol {
namespace {

// The title's row holds two cards for every symbol, at 0.6 of their size and 0.75 of their opacity, 200 apart
// from the left edge, zig-zagging 20 above and below the line a quarter down the screen.
TEST(SameSymbolTitle, TwoCardsForEverySymbolZigZagAlongTheQuarterLine) {
    inTitleAtEachHeight("SameSymbol", [&](Driver& driver, double height) {
        std::vector<const SymbolCard*> cards;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            if (const auto* card = dynamic_cast<const SymbolCard*>(child.get())) cards.push_back(card);
        }
        ASSERT_EQ(cards.size(), 2 * textures("symbol_").size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            const Rect drawn = cards[i]->stageBounds();
            EXPECT_NEAR(cards[i]->scaleX(), 0.6, 1e-9);
            EXPECT_NEAR(cards[i]->alpha(), 0.75, 1e-9);
            EXPECT_NEAR(drawn.center().x, 200.0 * static_cast<double>(i), 0.5);
            EXPECT_NEAR(drawn.center().y, height / 4 + (i % 2 == 0 ? 20 : -20), 0.5);
        }
    });
}

// The title lies on the game's paper and the tutorial on its wood, each repeated and in the game's mauve.
TEST(SameSymbolScreens, TheTitleLiesOnPaperAndTheTutorialOnWood) {
    const auto expectGround = [](const Node& screen, std::string_view name) {
        const auto* ground = dynamic_cast<const Image*>(screen.children().front()->children().front().get());
        ASSERT_NE(ground, nullptr);
        EXPECT_TRUE(ground->texture() == texture(name)) << "another picture than " << name;
        EXPECT_TRUE(ground->tiled());
        EXPECT_EQ(ground->tint(), 0x78506D);
    };
    Driver driver({.game = "SameSymbol"});
    expectGround(*driver.find<BaseTitle>(), "paper");
    ScriptedPlayer::forRunningGame(driver)->takeTutorial(1);
    expectGround(*driver.find<BaseInstruction>(), "wood6");
}

// The play lies on the application's own sky, the one behind its sign-in pages, not on a picture of the
// game's: at its own size from the top-left corner, untinted and taking no touches, under the veil.
TEST(SameSymbolPlay, LiesOnTheApplicationsSignInSkyAtItsOwnSizeFromTheCorner) {
    inPlayAtEachHeight<Game>("SameSymbol", [](Driver& /*driver*/, Game& /*game*/, double height) {
        const Node& backdrop = *runningActivity().children().front();
        EXPECT_FALSE(backdrop.takesTouches());
        const Texture signInSky = GameFolder::current().appAssets().texture(Constants::START_BG_NAME);
        const bool cut = signInSky.size().height > height;
        ASSERT_EQ(backdrop.children().size(), cut ? 3u : 2u);
        const auto* sky = dynamic_cast<const Image*>(backdrop.children().front().get());
        ASSERT_NE(sky, nullptr);
        EXPECT_TRUE(sky->texture() == signInSky);
        EXPECT_EQ(sky->stageBounds(), (Rect{{0, 0}, signInSky.size()}));
        EXPECT_EQ(sky->tint(), WHITE);
        EXPECT_NE(dynamic_cast<const Quad*>(backdrop.children()[1].get()), nullptr);
    });
}

// Where the screen cuts the sky's hills off, a low meadow of the game's own lies along the bottom edge, over
// the sky and under everything of the play, lower than the answer buttons, and takes no touch.
TEST(SameSymbolPlay, AShortScreenEndsOnAMeadowBelowTheAnswers) {
    inPlayAtEachHeight<Game>("SameSymbol", [](Driver& /*driver*/, Game& game, double height) {
        const Node& backdrop = *runningActivity().children().front();
        if (GameFolder::current().appAssets().texture(Constants::START_BG_NAME).size().height <= height) {
            EXPECT_EQ(backdrop.children().size(), 2u);
            return;
        }
        const auto* meadow = dynamic_cast<const Image*>(backdrop.children().back().get());
        ASSERT_NE(meadow, nullptr);
        EXPECT_TRUE(meadow->texture() == texture("meadow"));
        EXPECT_FALSE(meadow->takesTouches());
        const Rect ground = meadow->stageBounds();
        EXPECT_EQ(ground.x, 0);
        EXPECT_EQ(ground.width, 1280);
        EXPECT_EQ(ground.bottom(), height);
        double buttonsBottom = 0;
        game.visit([&](Node& node) {
            if (dynamic_cast<Button*>(&node) != nullptr)
                buttonsBottom = std::max(buttonsBottom, node.stageBounds().bottom());
        });
        EXPECT_GT(buttonsBottom, 0);
        EXPECT_GE(ground.y, buttonsBottom);
    });
}

TEST(SameSymbolSameness, HalfTheCardsAreTheSameAndNoAnswerComesEightTimesInARow) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        const std::vector<bool> flags = samenessList(random);
        ASSERT_EQ(flags.size(), 24u);
        EXPECT_EQ(std::ranges::count(flags, true), 12);
        int run = 0;
        for (std::size_t i = 0; i < 2 * flags.size(); ++i) {
            const bool flag = flags[i % flags.size()];
            run = i > 0 && flag == flags[(i - 1) % flags.size()] ? run + 1 : 1;
            ASSERT_LE(run, 7) << "seed " << seed;
        }
    }
}

// The question waits wholly out of sight below the screen, letters and all, rises to 1.5 of its height above
// the bottom edge in half a second when an answer opens, and is out of sight again half a second after it.
TEST(SameSymbolQuestion, RisesIntoSightOnlyWhileAnAnswerIsOpen) {
    inPlayAtEachHeight<Game>("SameSymbol", [](Driver& driver, Game& game, double height) {
        const Text& question = game.question();
        const auto lettersTop = [&] { return question.toStage(question.textBounds().origin()).y; };
        const auto lettersBottom = [&] { return question.toStage(question.textBounds().at(BOTTOM_LEFT)).y; };
        for (int card = 0; card < 3; ++card) {
            SCOPED_TRACE("card " + std::to_string(card));
            EXPECT_FALSE(game.isAnswerOpen());
            EXPECT_GE(lettersTop(), height);
            driver.waitUntil([&] { return game.isAnswerOpen(); }, 5s);
            driver.wait(0.55s);
            EXPECT_EQ(question.stageBounds().y, height - 108);
            EXPECT_GT(lettersTop(), 64);
            EXPECT_LE(lettersBottom(), height);
            answer(driver, game);
            driver.wait(0.55s);
            EXPECT_GE(lettersTop(), height);
        }
    });
}

class SameSymbolTest : public GameFixture<Game> {
protected:
    SameSymbolTest() : GameFixture({.game = "SameSymbol"}) { player->startPlay(); }

    void waitForAnswer() {
        driver.waitUntil([this] { return game.isAnswerOpen(); });
    }
};

TEST_F(SameSymbolTest, ARightAnswerBringsTenAndAWrongOneCostsFiveButNeverBelowNothing) {
    waitForAnswer();
    answer(driver, game, false);
    EXPECT_EQ(activity.score(), 0);
    waitForAnswer();
    answer(driver, game);
    EXPECT_EQ(activity.score(), 10);
    waitForAnswer();
    answer(driver, game, false);
    EXPECT_EQ(activity.score(), 5);
}

TEST_F(SameSymbolTest, AButtonPressedTwiceOrWhileACardFallsDoesNothing) {
    waitForAnswer();
    answer(driver, game);
    driver.tap(game.yesButton());
    driver.tap(game.noButton());
    EXPECT_EQ(activity.score(), 10);
    // The next card is on its way down.
    driver.waitUntil([this] { return activity.level() == 2; });
    driver.tap(game.yesButton());
    driver.tap(game.noButton());
    EXPECT_EQ(activity.score(), 10);
    waitForAnswer();
    EXPECT_EQ(activity.score(), 10);
}

TEST_F(SameSymbolTest, TheJudgedCardLeavesLeftExactlyWhenItMatched) {
    for (int card = 0; card < 8; ++card) {
        waitForAnswer();
        const SymbolCard& judged = *game.judged();
        const bool same = judged.texture() == game.previous()->texture();
        answer(driver, game, card % 2 == 0);
        driver.wait(0.99s);
        EXPECT_EQ(judged.x() < 0, same);
        EXPECT_EQ(judged.x() > stageRect().width, !same);
    }
}

// An answer in the last second is scored, but deals no further card.
TEST_F(SameSymbolTest, AnAnswerAsTheClockRunsOutDealsNoMoreCards) {
    player->playUntil([this] { return activity.remainedTime() <= 3; });
    driver.waitUntil([this] { return game.isAnswerOpen() && activity.remainedTime() == 1; });
    const int level = activity.level();
    answer(driver, game);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_EQ(activity.level(), level);
    EXPECT_EQ(recordedScores().size(), 1u);
}

TEST_F(SameSymbolTest, EveryDealStartsWithTheFirstPictureInTheFirstColour) {
    waitForAnswer();
    const std::vector<Texture>& symbols = sharedByActivity<Symbols>().textures;
    EXPECT_EQ(game.previous()->texture(), symbols.front());
    player->playUntil([] { return false; });
    player->startPlay();
    waitForAnswer();
    EXPECT_EQ(game.previous()->texture(), symbols.front());
}

}  // namespace
}  // namespace velko::samesymbol
