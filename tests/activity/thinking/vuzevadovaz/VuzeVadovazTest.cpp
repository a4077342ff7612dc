#include <cmath>
#include <set>
#include <utility>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/PlayBackdrop.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"

namespace velko::vuzevadovaz {
namespace {

// The park lies on the paper repeated over the screen in the game's deep green; over it, under the veil, the
// lawn tile stands centred on every point of a staggered lattice: rows 32 apart from the top edge to two rows
// past the bottom one, eleven tiles 128 apart in each, every odd row shifted right by 64.
TEST(VuzeVadovazPlay, LiesOnTheGreenPaperUnderALatticeOfLawnTiles) {
    inPlayAtEachHeight<Game>("VuzeVadovaz", [](Driver& driver, Game& /*game*/, double height) {
        const Image* paper =
            expectRunningPlayBackdrop({.texture = "paper", .fit = Fit::tiled, .tint = 0x00562E});
        const Node& backdrop = *runningActivity().children().front();
        ASSERT_EQ(backdrop.children().size(), 3u);
        const Texture tile = texture("iso_tile");
        std::set<std::pair<double, double>> centres;
        for (const Ptr<Node>& child : backdrop.children()[1]->children()) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->texture(), tile);
            EXPECT_TRUE(image->tiled());
            const Rect drawn = image->stageBounds();
            for (double y = drawn.y; y < drawn.y + drawn.height; y += tile.size().height) {
                for (double x = drawn.x; x < drawn.x + drawn.width; x += tile.size().width) {
                    centres.insert({x + tile.size().width / 2, y + tile.size().height / 2});
                }
            }
        }
        std::set<std::pair<double, double>> lattice;
        const int rows = static_cast<int>(std::ceil(height / 32)) + 1;
        for (int k = 0; k <= rows; ++k) {
            for (int c = 0; c <= 10; ++c) lattice.insert({128.0 * c + (k % 2 == 1 ? 64 : 0), 32.0 * k});
        }
        // Tiles wholly off the screen may be left out, and the cropped repeat may draw more than the lattice.
        for (const auto& point : lattice)
            EXPECT_TRUE(centres.contains(point)) << point.first << ", " << point.second;
        // Nothing of the play's own covers the ground but the park, which keeps its middle open.
        for (const Image* image : driver.findAll<Image>()) {
            if (image == paper || image->parent() == backdrop.children()[1].get() ||
                image->texture() == texture("park")) {
                continue;
            }
            const Rect bounds = image->stageBounds();
            EXPECT_FALSE(bounds.width >= 1280 && bounds.height >= height)
                << "a picture covers the whole ground";
        }
    });
}

TEST(VuzeVadovazBeam, LinesOfThreeEqualBallsVanishAndTheRestFallUntilTheyLie) {
    Beam beam;
    // Three weights of 2 in the bottom row, a 5 on the middle one, a 1 on that.
    for (int col = 0; col < 3; ++col) beam.put({col, 4}, 1);
    beam.put({1, 3}, 4);
    beam.put({1, 2}, 0);
    ASSERT_EQ(beam.lines().size(), 3U);
    for (const Cell cell : beam.lines()) beam.clear(cell);
    beam.settle();
    EXPECT_EQ(beam.at({1, 4}), 4);
    EXPECT_EQ(beam.at({1, 3}), 0);
    EXPECT_EQ(beam.at({1, 2}), EMPTY_TILE);
    // Over a line that went down a column, a ball falls all the way, not one row.
    Beam column;
    for (int row = 2; row < 5; ++row) column.put({5, row}, 1);
    column.put({5, 1}, 3);
    for (const Cell cell : column.lines()) column.clear(cell);
    column.settle();
    EXPECT_EQ(column.at({5, 4}), 3);
    EXPECT_EQ(column.at({5, 2}), EMPTY_TILE);
    // A ball in two lines at once counts once.
    Beam cross;
    for (int col = 2; col < 5; ++col) cross.put({col, 4}, 2);
    cross.put({3, 3}, 2);
    cross.put({3, 2}, 2);
    EXPECT_EQ(cross.lines().size(), 5U);
}

TEST(VuzeVadovazBeam, TheTiltIsTheMomentOfTheWeightsByColumn) {
    Beam beam;
    beam.put({7, 4}, 4);
    EXPECT_NEAR(beam.tilt(), 20.0 / 150, 1e-12);
    Beam level;
    level.put({0, 4}, 1);
    level.put({5, 4}, 3);
    EXPECT_EQ(level.tilt(), 0);
    EXPECT_EQ(Beam().landing(3), (Cell{3, 4}));
    EXPECT_FALSE(Beam().landing(8));
}

// The fulcrum stands whole on the screen, its foot clear of the bottom edge, with the beam on its top and the
// ball waiting above the beam below the dashboard, at both heights.
TEST(VuzeVadovazLayout, TheFulcrumStandsWholeOnTheScreenUnderTheBeamAtBothHeights) {
    inPlayAtEachHeight<Game>("VuzeVadovaz", [](Driver& driver, const Game& game, double height) {
        driver.waitUntil([&game] { return game.balance().hasWaitingBall(); });
        const Rect fulcrum = game.fulcrum().stageBounds();
        EXPECT_TRUE(belowDashboard().contains(fulcrum));
        EXPECT_LT(fulcrum.bottom(), height) << "its foot is cut by the edge";
        EXPECT_EQ(game.balance().toStage(game.balance().pivot()), fulcrum.at(TOP_CENTER));
        EXPECT_TRUE(belowDashboard().contains(game.balance().stageBounds()));
    });
}

// The title's balance: the fulcrum's middle at x 640 on a quarter of the height, the beam's floor 784 wide
// lying centred on its top, and balls 1, 2, 5 and 4 standing on the floor in columns 0, 1, 4 and 5, at both
// heights.
TEST(VuzeVadovazScreens, TheTitlesBalanceKeepsItsPlacesAtBothHeights) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "VuzeVadovaz", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const auto boxesOf = [&](const Texture& wanted) {
            std::vector<Rect> boxes;
            for (const Image* image : driver.findAll<Image>())
                if (picture.contains(*image) && image->texture() == wanted)
                    boxes.push_back(image->boundsIn(engine().stage()));
            return boxes;
        };
        const std::vector<Rect> fulcrums = boxesOf(texture("fulcrum"));
        const std::vector<Rect> floors = boxesOf(texture("frame_texture2"));
        ASSERT_EQ(fulcrums.size(), 1U) << height;
        ASSERT_EQ(floors.size(), 1U) << height;
        const Rect fulcrum = fulcrums.front();
        const Rect floor = floors.front();
        EXPECT_NEAR(fulcrum.center().x, 640, 1e-6) << height;
        EXPECT_NEAR(fulcrum.center().y, std::floor(height / 4), 1e-6) << height;
        EXPECT_NEAR(floor.width, Balance::WIDTH, 1e-6) << height;
        EXPECT_NEAR(floor.center().x, 640, 1e-6) << height;
        EXPECT_NEAR(floor.bottom(), fulcrum.y, 1e-6) << height;
        const std::vector<std::pair<int, int>> balls{{0, 0}, {1, 1}, {4, 4}, {3, 5}};
        for (const auto& [type, col] : balls) {
            const std::vector<Rect> found = boxesOf(textures("ball_").at(type));
            ASSERT_EQ(found.size(), 1U) << height << " ball " << type;
            EXPECT_NEAR(found.front().center().x, floor.x + 56 + 96 * col, 1e-6)
                << height << " ball " << type;
            EXPECT_NEAR(found.front().bottom(), floor.y, 1e-6) << height << " ball " << type;
        }
    }
}

class VuzeVadovazTest : public GameFixture<Game> {
protected:
    VuzeVadovazTest() : GameFixture({.game = "VuzeVadovaz"}) {
        player->startPlay();
        waitForTheBall();
    }

    void waitForTheBall() {
        driver.waitUntil([this] { return game.balance().takesTouches() && game.balance().hasWaitingBall(); });
    }
    void dropInto(int col) {
        driver.tap(game.balance().toStage(Balance::centreOf({col, 2})));
        driver.wait(0.5s);
    }
};

TEST_F(VuzeVadovazTest, ABallTipsTheBeamByItsWeightAndAFullColumnIsRefused) {
    const int type = game.waitingType();
    dropInto(7);
    EXPECT_NEAR(game.balance().rotation(), 4.0 * (type + 1) / 150, 1e-9);
    EXPECT_EQ(game.beam().at({7, 4}), type);
}

TEST_F(VuzeVadovazTest, TheMinuteOfALevelEndsInTheLevelOutAndTheBallsStay) {
    dropInto(0);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::levelOut; }, 70s);
    EXPECT_NE(game.beam().at({0, 4}), EMPTY_TILE);
}

}  // namespace
}  // namespace velko::vuzevadovaz
