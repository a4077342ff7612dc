#include "activity/attention/bunnyhop2/Game.h"

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::bunnyhop2 {
namespace {

class BunnyHop2Test : public GameFixture<Game> {
protected:
    BunnyHop2Test() : GameFixture({.game = "BunnyHop2"}) {}

    void hop(Side side) {
        driver.tap(Player::spotOn(side));
        driver.waitUntil([this] { return game.canHop(); });
    }
    void climbTo(Tile tile) {
        while (game.nextRow().tile != tile) hop(Player::bestSide(game.nextRow()));
    }
    bool frogStandsOnAnIsland() {
        const Point under = driver.find<Froggy>()->position() - Point{0, Froggy::OFFSET_Y};
        return std::ranges::any_of(driver.findAll<Island>(), [&](const Island* island) {
            return Rect::around(under, {1, 1}).contains(island->toStage());
        });
    }
    /// Touches in every frame or two, for as long as the frog should be deaf to it.
    void pester(Seconds time) {
        for (const Seconds end = engineTime() + time; engineTime() < end;) {
            driver.tap(Player::spotOn(Player::bestSide(game.nextRow())));
        }
        driver.waitUntil([this] { return game.canHop(); });
    }
};

TEST_F(BunnyHop2Test, BothSidesOfAFoodRowScoreButOnlyTheFoodAddsTime) {
    player->startPlay();
    for (const bool eats : {false, true}) {
        climbTo(Tile::food);
        const int time = activity.remainedTime() - 1;
        driver.waitUntil([&] { return activity.remainedTime() == time; });
        const int score = activity.score();
        hop(eats ? game.nextRow().side : opposite(game.nextRow().side));
        EXPECT_EQ(activity.score(), score + 10);
        EXPECT_EQ(activity.remainedTime(), time + (eats ? 3 : 0));
    }
    EXPECT_EQ(activity.trial(), 1);
}

TEST_F(BunnyHop2Test, AirAndPumpkinsCostATrialAndTheFrogReappearsBeforeItHopsAgain) {
    player->startPlay();
    for (const Tile tile : {Tile::simple, Tile::pumpkin}) {
        climbTo(tile);
        const int score = activity.score();
        driver.tap(Player::spotOn(opposite(Player::bestSide(game.nextRow()))));
        pester(2.1s);
        EXPECT_EQ(activity.score(), score);
        EXPECT_TRUE(frogStandsOnAnIsland());
    }
    EXPECT_EQ(activity.trial(), 3);
}

TEST_F(BunnyHop2Test, AHopThatOutlastsTheClockScoresButGivesNoTouchesBack) {
    player->startPlay();
    driver.wait(39.8s);
    driver.tap(Player::spotOn(Player::bestSide(game.nextRow())));
    pester(1.5s);
    EXPECT_EQ(activity.trial(), 2);
    EXPECT_EQ(activity.score(), 10);
    EXPECT_TRUE(frogStandsOnAnIsland());
}

TEST_F(BunnyHop2Test, AfterATimeOutOnTheGroundTheNextHopIsStillJudgedOnTheFirstRow) {
    player->startPlay();
    const MapEntry first = game.nextRow();
    driver.wait(42s);
    EXPECT_EQ(game.nextRow(), first);
    hop(first.side);
    EXPECT_EQ(activity.score(), 10);
    EXPECT_TRUE(frogStandsOnAnIsland());
}

TEST_F(BunnyHop2Test, ATimeOutDuringAFallCostsTwoTrials) {
    player->startPlay();
    driver.wait(39.5s);
    hop(opposite(game.nextRow().side));
    EXPECT_EQ(activity.trial(), 3);
    EXPECT_TRUE(frogStandsOnAnIsland());
}

// The rows come down from under the dashboard out of sight; the two ahead of the frog show whole.
TEST(BunnyHop2Rows, ShowWholeBelowTheDashboardAndNotUnderIt) {
    inPlayAtEachHeight<Game>("BunnyHop2", [](Driver& driver, Game& game, double height) {
        const double frogRow = height - 100;
        for (int hops = 0; hops < 6; ++hops) {
            for (const Island* island : driver.findAll<Island>()) {
                const Rect box = island->stageBounds();
                const double alpha = island->parent()->alpha();
                if (box.y < belowDashboard().y) {
                    EXPECT_LT(alpha, 0.5) << "an island at " << box.y;
                }
                const double ahead = (frogRow - box.y) / 200;
                if (ahead > 0.5 && ahead < 2.5) {
                    EXPECT_EQ(alpha, 1) << "an island at " << box.y;
                }
            }
            driver.tap(Player::spotOn(Player::bestSide(game.nextRow())));
            driver.waitUntil([&] { return game.canHop(); });
        }
    });
}

TEST_F(BunnyHop2Test, TheTutorialRefusesTheWrongSide) {
    player->takeTutorial(2);
    driver.sounds();
    driver.tap(Player::spotOn(Side::right));
    driver.wait(1s);
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("xylo_gliss_down"));
    driver.tap(Player::spotOn(Side::left));
    driver.wait(1s);
    EXPECT_THAT(driver.sounds(), testing::ElementsAre("ribbit", "voice_3_en"));
}

// The title's three islands stand at a quarter, a half and three quarters of the width, centred on the top
// quarter's lower edge: the pumpkin's on the left, the frog's in the middle, the food's on the right.
TEST(BunnyHop2Title, TheIslandsStandAcrossTheScreenOnTheBandsEdge) {
    inTitleAtEachHeight("BunnyHop2", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        // an island stands from its top centre
        std::vector<Point> tops;
        for (const Island* island : driver.findAll<Island>()) {
            if (picture.contains(*island)) tops.push_back(island->toStage());
        }
        std::ranges::sort(tops, {}, &Point::x);
        ASSERT_EQ(tops.size(), 3U);
        const double half = texture("island").height() / 2;
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(tops[i].x, 320 * (i + 1));
            EXPECT_DOUBLE_EQ(tops[i].y, std::floor(height / 4) - half);
        }
        std::vector<const Froggy*> frogs;
        for (const Froggy* frog : driver.findAll<Froggy>()) {
            if (picture.contains(*frog)) frogs.push_back(frog);
        }
        ASSERT_EQ(frogs.size(), 1U);
        ASSERT_NE(frogs[0]->parent(), nullptr);
        EXPECT_DOUBLE_EQ(frogs[0]->parent()->toStage().x, 640);
    });
}

// The sky of the title lies behind the islands and takes no touch; at both heights it holds the sun, the
// rainbow and the castle, the short one smaller and a balloon at its left end, and none of the sky's things
// lies under the back control in the corner.
TEST(BunnyHop2Title, TheSkyLiesBehindTheIslandsAndTakesNoTouch) {
    inTitleAtEachHeight("BunnyHop2", [&](Driver& driver, double height) {
        const auto& children = driver.find<BaseTitle>()->picture().children();
        const auto firstIsland = std::ranges::find_if(
            children, [](const auto& child) { return dynamic_cast<const Island*>(child.get()) != nullptr; });
        ASSERT_NE(firstIsland, children.end());
        std::vector<Texture> sky;
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (dynamic_cast<const Island*>(it->get())) continue;
            EXPECT_LT(it, firstIsland) << "a piece of sky is drawn over an island";
            EXPECT_FALSE((*it)->touchable());
            const auto* image = dynamic_cast<const Image*>(it->get());
            if (image == nullptr) continue;
            sky.push_back(image->texture());
            if (image->texture() != texture("billows")) {
                EXPECT_EQ(inkOver(*image, BaseDashBoard::backControlBox().inflated(8)), 0)
                    << "under the back control";
            }
        }
        for (const char* high : {"sun", "cloud_1", "cloud_3", "birds"}) {
            EXPECT_EQ(std::ranges::count(sky, texture(high)), 1) << high;
        }
        EXPECT_EQ(std::ranges::count(sky, texture("title_balloon")), height > 720 ? 0 : 1);
    });
}

// The banks of cloud rise up both sides of the sky, and on the right they stay below the Next arrow's place
// at both heights, so that the arrow's dark box shows the sky alone behind it.
TEST(BunnyHop2Tutorial, TheBanksOfCloudRiseClearOfTheNextArrowsPlace) {
    inTutorialAtEachHeight("BunnyHop2", 1, [](Driver& driver, const BaseInstruction& tutorial, double) {
        int banks = 0;
        for (const Image* image : driver.findAll<Image>()) {
            if (!tutorial.demo().contains(*image) || image->texture() != texture("billows")) continue;
            ++banks;
            EXPECT_EQ(inkOver(*image, tutorial.nextArrow().stageBounds().inflated(8)), 0);
        }
        EXPECT_EQ(banks, 1);
    });
}

}  // namespace
}  // namespace velko::bunnyhop2
