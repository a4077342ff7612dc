#include <set>
#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/thinking/wholiar/Game.h"
#include "app/view/base/BaseTitle.h"

namespace velko::wholiar {
namespace {

TEST(WhoLiarLevels, MoreAnimalsAndLiarsEveryTwoLevels) {
    struct Case {
        int level, animals, liars;
    };
    for (const auto& [level, animals, liars] :
         std::vector<Case>{{1, 2, 1}, {2, 2, 1}, {3, 3, 2}, {5, 4, 2}, {7, 5, 3}, {10, 6, 3}}) {
        EXPECT_EQ(Game::animalsOf(level), animals) << level;
        EXPECT_EQ(Game::liarsOf(level), liars) << level;
    }
}

TEST(WhoLiarTitle, ItsTagsSpeakAsInPlayAndTheAnimalsTakeNoPick) {
    for (const std::string lang : {"en-US", "ko-KR"}) {
        Driver driver({.game = "WhoLiar", .lang = lang});
        const std::vector<Card*> cards = driver.findAll<Card>();
        ASSERT_EQ(cards.size(), 4) << lang;
        for (const Card* card : cards) {
            driver.sounds();
            driver.tap(card->tag());
            EXPECT_THAT(driver.sounds(), testing::ElementsAre(voiceOf(card->labelType()))) << lang;
            driver.tap(card->toStage({0, 0}));
            EXPECT_THAT(driver.sounds(), testing::IsEmpty()) << "the animal itself";
        }
        EXPECT_EQ(runningActivity().state(), BaseActivity::State::title);
    }
}

// A tag's name is written on its plate, which the picture draws 6 units in from either side and 14 below its
// top, where the point is: the longest names shrink to stay there, on the title's small cards as in play.
TEST(WhoLiarTags, WriteEvenTheLongestNameOnThePlateAtBothHeights) {
    struct Case {
        std::string lang;
        std::vector<std::string> names;
    };
    for (const auto& [lang, names] :
         std::vector<Case>{{"en-US", {"sea anemone", "seahorse", "crayfish", "ray"}},
                           {"ko-KR", {"말미잘", "해마", "가재", "가오리"}}}) {
        for (const double height : {720.0, 960.0}) {
            Driver driver({.game = "WhoLiar", .size = {1280, height}, .lang = lang});
            for (Card* card : driver.findAll<Card>()) {
                for (const std::string& name : names) {
                    card->update(name, true, 0);
                    const Rect tag = card->tag().stageBounds();
                    const double unit = tag.width / 240;
                    // With a unit's slack, for the rounding of a line's height.
                    const Rect plate =
                        Rect{tag.x + 6 * unit, tag.y + 14 * unit, 228 * unit, 56 * unit}.inflated(1);
                    for (const auto& child : card->children()) {
                        const auto* text = dynamic_cast<const Text*>(child.get());
                        if (!text || !text->visible()) continue;
                        const Rect written = text->transformTo(engine().stage()).map(text->textBounds());
                        EXPECT_TRUE(plate.contains(written))
                            << lang << " at " << height << ": \"" << name << "\" at " << written.x << ", "
                            << written.y << " to " << written.right() << ", " << written.bottom()
                            << " on a plate at " << plate.x << ", " << plate.y << " to " << plate.right()
                            << ", " << plate.bottom();
                    }
                }
            }
        }
    }
}

// The bubbles behind the slots frame each animal: one a slot, round its card, below the dashboard and clear
// of one another, shown only where a card is dealt, and none takes a touch.
TEST(WhoLiarBubbles, FrameEachDealtSlotBelowTheDashboardAndApartAtBothHeights) {
    inPlayAtEachHeight<Game>("WhoLiar", [](Driver& driver, const Game& game, double height) {
        driver.waitUntil([&game] { return game.accepting(); });
        driver.wait(1.5s);
        const Node& bubbles = game.bubbles();
        EXPECT_FALSE(bubbles.takesTouches());
        ASSERT_EQ(bubbles.children().size(), 8U);
        std::vector<Rect> rounds;
        for (const auto& bubble : bubbles.children()) {
            const Rect round = bubble->stageBounds();
            EXPECT_GE(round.y, 64);
            EXPECT_LE(round.bottom(), height);
            for (const Rect& other : rounds) EXPECT_FALSE(round.intersects(other));
            rounds.push_back(round);
        }
        for (int i = 0; i < game.dealt(); ++i) {
            const Rect card = game.cards()[i]->stageBounds();
            EXPECT_TRUE(std::ranges::any_of(rounds, [&card](const Rect& round) {
                return round.contains(Rect::around(card.center(), {256, 256}));
            })) << i;
        }
        // A bubble shows behind each dealt card and nowhere else; the other slots show the open sea, which
        // takes no touch either.
        const Node& sea = game.openSea();
        EXPECT_FALSE(sea.takesTouches());
        ASSERT_EQ(sea.children().size(), 8U);
        int shown = 0;
        for (std::size_t slot = 0; slot < 8; ++slot) {
            const Rect round = bubbles.children()[slot]->stageBounds();
            const bool taken = std::ranges::any_of(game.cards(), [&round](const Ptr<Card>& card) {
                return card->visible() && round.contains(card->stageBounds().center());
            });
            EXPECT_EQ(bubbles.children()[slot]->visible(), taken) << height << " slot " << slot;
            EXPECT_EQ(sea.children()[slot]->visible(), !taken) << height << " slot " << slot;
            EXPECT_EQ(sea.children()[slot]->stageBounds().center(), round.center()) << slot;
            shown += taken;
        }
        EXPECT_EQ(shown, game.dealt()) << height;
    });
}

class WhoLiarTest : public GameFixture<Game> {
protected:
    WhoLiarTest() : GameFixture({.game = "WhoLiar"}) {
        player->startPlay();
        waitForTheDeal();
    }

    void waitForTheDeal() {
        driver.waitUntil([this] {
            return game.accepting() && game.cards().size() >= static_cast<std::size_t>(game.dealt()) &&
                   game.cards()[game.dealt() - 1]->scaleX() == 1;
        });
    }
    const Card& first(bool liar) const {
        for (int i = 0; i < game.dealt(); ++i) {
            if (game.cards()[i]->isCorrect() == liar) return *game.cards()[i];
        }
        throw std::logic_error("no such card");
    }
};

TEST_F(WhoLiarTest, EveryTagOfALiarNamesAnotherAnimalAndATruthfulTagItsOwn) {
    for (int i = 0; i < game.dealt(); ++i) {
        const Card& card = *game.cards()[i];
        EXPECT_EQ(card.labelType() != card.type(), card.isCorrect()) << i;
    }
}

TEST_F(WhoLiarTest, ATagSpeaksItsNameAndPicksNothing) {
    driver.sounds();
    const Card& liar = first(true);
    driver.tap(liar.tag());
    const auto sounds = driver.sounds();
    EXPECT_EQ(std::ranges::count(sounds, voiceOf(liar.labelType())), 1);
    EXPECT_TRUE(game.accepting());
    EXPECT_EQ(activity.score(), 0);
}

TEST_F(WhoLiarTest, FindingTheLiarScoresAndATruthfulPickFailsTheSameLevel) {
    driver.tap(Player::pickPoint(first(true)));
    EXPECT_EQ(activity.score(), 5);
    waitForTheDeal();
    EXPECT_EQ(activity.level(), 2);
    driver.tap(Player::pickPoint(first(false)));
    EXPECT_EQ(activity.score(), 3);
    waitForTheDeal();
    EXPECT_EQ(activity.level(), 2);
}

}  // namespace
}  // namespace velko::wholiar

namespace velko::wholiar {
namespace {

TEST(WhoLiarTutorial, ABoardDealtAgainAtOnceShowsAllItsCards) {
    Driver driver({.game = "WhoLiar"});
    ScriptedPlayer::forRunningGame(driver)->takeTutorial(2);
    auto& demo = dynamic_cast<Game&>(driver.find<BaseInstruction>()->demo());
    driver.waitUntil([&] { return demo.accepting() && demo.cards()[demo.dealt() - 1]->scaleX() == 1; });
    // A liar found, and at once a truthful animal picked: the board is dealt again while the liar spins away.
    const auto pick = [&](bool liar) {
        for (int i = 0; i < demo.dealt(); ++i) {
            if (demo.cards()[i]->isCorrect() == liar) return driver.tap(Player::pickPoint(*demo.cards()[i]));
        }
    };
    pick(true);
    pick(false);
    driver.wait(1.5s);
    for (int i = 0; i < demo.dealt(); ++i) {
        const Card& card = *demo.cards()[i];
        EXPECT_TRUE(card.visible()) << i;
        EXPECT_EQ(card.alpha(), 1) << i;
        EXPECT_EQ(card.rotation(), 0) << i;
    }
}

// The title's four cards are the first four animals of a shuffle, any of the eight, at their own size,
// centred a fifth of the width apart and a card's half above the band's top edge.
TEST(WhoLiarTitle, TheTitlesCardsAreTheFirstFourOfAShuffleOfAllEight) {
    std::set<int> shown;
    for (const double height : {720.0, 960.0}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << height << " seed " << seed);
            Driver driver({.game = "WhoLiar", .seed = seed, .size = {1280, height}});
            const Node& picture = driver.find<BaseTitle>()->picture();
            std::vector<double> across;
            for (const Card* card : driver.findAll<Card>()) {
                if (!picture.contains(*card)) continue;
                shown.insert(card->type());
                across.push_back(card->stageBounds().center().x);
                // At its own size, its middle a card's half above the band's top edge.
                EXPECT_DOUBLE_EQ(card->scaleX(), 1);
                const Point middle = card->parent()->toStage(card->position());
                EXPECT_NEAR(middle.y, std::floor(height / 4) - 128, 1e-6);
            }
            std::ranges::sort(across);
            ASSERT_EQ(across.size(), 4U);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(across[i], 256 * (i + 1), 0.5);
        }
    }
    EXPECT_TRUE(shown.contains(
        static_cast<int>(std::ranges::find(ALL_TYPES, std::string_view{"ray"}) - ALL_TYPES.begin())));
}

}  // namespace
}  // namespace velko::wholiar
