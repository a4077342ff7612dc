#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/PlayBackdrop.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Image.h"

namespace velko::insectfriends {
namespace {

class InsectFriendsTest : public GameFixture<Game> {
protected:
    InsectFriendsTest() : GameFixture({.game = "InsectFriends"}) { player->startPlay(); }

    void tap(bool fresh) {
        driver.waitUntil([this] { return isReady(game); });
        driver.tap(*game.insects()[*insectTo(game, fresh)]);
    }
};

// The cloths lie on the grass repeated over the whole screen in the game's deep green, under the veil, and
// no lawn of the game's own covers it.
TEST(InsectFriendsPlay, LiesOnTheGrassRepeatedInTheGamesGreen) {
    inPlayAtEachHeight<Game>("InsectFriends", [](Driver& driver, Game& /*game*/, double height) {
        const Image* ground =
            expectRunningPlayBackdrop({.texture = "grass-texture", .fit = Fit::tiled, .tint = 0x006837});
        EXPECT_EQ(runningActivity().children().front()->children().size(), 2u);
        for (const Image* image : driver.findAll<Image>()) {
            // The picnic round the cloth (at either height) and the sunlight on the lawn are the pictures of
            // the screen's size: the one mostly open, the other see-through (below).
            if (image->texture() == texture("picnic") || image->texture() == texture("picnic_short") ||
                image->texture() == texture("picnic_light") || image == ground) {
                continue;
            }
            const Rect bounds = image->stageBounds();
            EXPECT_FALSE(bounds.width >= 1280 && bounds.height >= height)
                << "a picture covers the whole grass";
        }
    });
}

// The picnic round the cloth, with its strips above and below where the screen is tall enough, takes no
// touch, lies under the cloth, and leaves the grass plainly showing: of the grass round the cloth below the
// dashboard, sampled every 8 units, its ink covers under a third. The sunlight laid on the lawn under it is
// light only: nowhere over the grass does it hide as much as half of it.
TEST(InsectFriendsPlay, ThePicnicLeavesTheGrassShowingRoundTheCloth) {
    inPlayAtEachHeight<Game>("InsectFriends", [](Driver& driver, Game& game, double height) {
        std::vector<const Image*> picnic;
        const Image* light = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            const Texture& picture = image->texture();
            if (picture == texture("picnic") || picture == texture("picnic_short") ||
                picture == texture("picnic_above") || picture == texture("picnic_below")) {
                picnic.push_back(image);
            }
            if (picture == texture("picnic_light")) light = image;
        }
        // The taller screen has room for both strips, the shorter for neither.
        ASSERT_EQ(picnic.size(), height >= 960 ? 3u : 1u);
        ASSERT_NE(light, nullptr);
        picnic.push_back(light);
        for (const Image* piece : picnic) {
            EXPECT_FALSE(piece->takesTouches());
            EXPECT_EQ(piece->parent(), &game);
            // A strip lies whole on the screen, below a tutorial's band.
            const Rect bounds = piece->stageBounds();
            if (piece != picnic.front() && piece != light) {
                EXPECT_TRUE(stageRect().contains(bounds));
                EXPECT_GE(bounds.y, demoArea(0).y);
            }
            for (const auto& insect : game.insects())
                EXPECT_LT(layerIn(game, *piece), layerIn(game, *insect));
        }
        picnic.pop_back();
        const double top = std::floor((height - Game::ROWS * Game::TILE_SIZE) / 2);
        const Rect cloth{{Game::TILE_SIZE, top},
                         Size{Game::COLS * Game::TILE_SIZE, Game::ROWS * Game::TILE_SIZE}};
        const double covered = groundCovered(picnic, cloth, DASHBOARD_BAND);
        EXPECT_LT(covered, 1.0 / 3) << covered * 100 << " % of the grass";
        double brightest = 0;
        forEachGroundPoint(cloth, DASHBOARD_BAND, [&](Point at) {
            brightest = std::max(brightest, light->texture().alphaAt(light->fromStage(at)));
        });
        EXPECT_LT(brightest, 0.5);
        EXPECT_GT(brightest, 0.2) << "the sunlight shows";
    });
}

TEST_F(InsectFriendsTest, EachLevelAddsAnInsectAndLeavesThreeNotYetChosen) {
    for (int level = 1; level <= 4; ++level) {
        driver.waitUntil([this, level] { return activity.level() == level && isReady(game); });
        ASSERT_EQ(std::ssize(game.insects()), level + 2);
        const std::set<int>& history = sharedByActivity<Shared>().selectedInsect;
        EXPECT_EQ(level + 2 - std::ssize(history), 3);
        tap(true);
    }
    EXPECT_EQ(activity.score(), 10 + 20 + 30 + 40);
}

// Every turn is a multiple of 30 degrees, so an insect is clear of the next cell at every turn only if all of
// it lies within the circle that its cell holds, with a little room between neighbours.
TEST_F(InsectFriendsTest, NoInsectReachesIntoTheNextCellAtAnyTurn) {
    constexpr double ROOM = 4;
    constexpr double SEEN = 0.2;
    for (const Texture& insect : sharedByActivity<Shared>().insects) {
        const Point middle{insect.width() / 2, insect.height() / 2};
        double farthest = 0;
        for (double y = 0.5; y < insect.height(); ++y) {
            for (double x = 0.5; x < insect.width(); ++x) {
                if (insect.alphaAt({x, y}) > SEEN) farthest = std::max(farthest, distance(middle, {x, y}));
            }
        }
        EXPECT_LE(farthest, Game::TILE_SIZE / 2.0 - ROOM) << insect.width() << " by " << insect.height();
    }
}

TEST_F(InsectFriendsTest, AWrongTapCostsTenAndATrialAndTheThirdEndsThePlay) {
    tap(true);
    for (int wrong = 1; wrong <= 3; ++wrong) {
        tap(false);
        EXPECT_EQ(activity.score(), std::max(0, 10 - 10 * wrong));
        EXPECT_EQ(activity.level(), 2);
    }
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
    EXPECT_EQ(recordedScores(), std::vector<int>{BaseActivity::PATIENCE_SCORE});
}

TEST_F(InsectFriendsTest, AReplayStartsWithThreeInsectsAndNobodyMet) {
    for (int right = 0; right < 3; ++right) tap(true);
    for (int wrong = 0; wrong < 3; ++wrong) tap(false);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
    player->startPlay();
    driver.waitUntil([this] { return isReady(game); });
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(game.insects().size(), 3u);
    // Under the signs, the layer of the boards holds this play's first alone.
    EXPECT_EQ(game.children().at(game.children().size() - 2)->children().size(), 1u);
    EXPECT_TRUE(sharedByActivity<Shared>().selectedInsect.empty());
}

TEST_F(InsectFriendsTest, TheSixteenthLevelEndsThePlayWithTheSecondsLeft) {
    player->playUntil([this] { return activity.level() == 16 && isReady(game); });
    const int before = activity.score();
    const int left = activity.remainedTime();
    tap(true);
    driver.wait(0.1s);
    EXPECT_EQ(activity.score(), before + 160 + left);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 10s);
}

// The title shows every insect at its own size, insect i centred at x 128 i, in turn 64 above and 64 below
// the line at a quarter of the screen, turned by between a half and one and a half turns.
TEST(InsectFriendsTitle, EveryInsectStandsATileApartAboveAndBelowTheQuarterLine) {
    inTitleAtEachHeight("InsectFriends", [&](Driver& driver, double height) {
        const std::vector<Texture> pictures = textures("insect_");
        std::vector<const Image*> insects;
        for (const auto& child : driver.find<BaseTitle>()->picture().children()) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            if (image && std::ranges::find(pictures, image->texture()) != pictures.end())
                insects.push_back(image);
        }
        ASSERT_EQ(insects.size(), pictures.size());
        for (int i = 0; i < std::ssize(insects); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(insects[i]->scaleX(), 1);
            EXPECT_EQ(insects[i]->position(), Point(128 * i, height / 4 + (i % 2 == 0 ? -64 : 64)));
            // Kept within half a turn either way: a quarter turn or more from upright.
            EXPECT_GE(std::abs(insects[i]->rotation()), std::numbers::pi / 2 - 1e-9);
        }
    });
}

}  // namespace
}  // namespace velko::insectfriends
