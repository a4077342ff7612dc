#include "activity/composition/jigsaw/Game.h"

#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::jigsaw {
namespace {

TEST(JigsawPuzzle, ThePictureGrowsOutwardFromAnInnerSeed) {
    Random random(1);
    constexpr std::array SEED_COUNTS{2, 4, 8};
    for (int level = 0; const Puzzle& puzzle : PIECE_SIZES) {
        std::set<Cell> seeds;
        for (int deal = 0; deal < 100; ++deal) {
            const std::vector<Cell> order = puzzle.mixPieces(random);
            std::set<Cell> placed{order.front()};
            seeds.insert(order.front());
            for (std::size_t i = 1; i < order.size(); ++i) {
                ASSERT_TRUE(std::ranges::any_of(
                    DIRECTIONS, [&](Direction way) { return placed.contains(order[i].neighbor(way)); }));
                placed.insert(order[i]);
            }
            ASSERT_EQ(placed.size(), puzzle.pieceCount());
        }
        EXPECT_EQ(seeds.size(), SEED_COUNTS[level++]);
        EXPECT_EQ(seeds.begin()->col, 1);
    }
}

class JigsawTest : public GameFixture<Game> {
protected:
    JigsawTest() : GameFixture({.game = "Jigsaw"}) { player->startPlay(); }

    void drop(Point miss = {}) {
        driver.waitUntil([this] { return isOfferReady(game); });
        dropOffered(driver, game, miss, 0.1s);
    }
};

TEST_F(JigsawTest, APieceSnapsOnlyNearItsHomeAndOtherwiseStaysWhereItFell) {
    drop({0, 50.1});
    driver.wait(1s);
    const JigsawPiece& piece = *game.offered();
    EXPECT_NEAR(distance(piece.position(), game.homeOf(piece)), 50.1, 0.01);
    EXPECT_EQ(activity.score(), 0);

    drop({0, 49.9});
    driver.wait(0.3s);
    EXPECT_LT(distance(piece.position(), game.homeOf(piece)), 0.01);
    EXPECT_FALSE(piece.filter());
    drop({60, 0});
    EXPECT_EQ(activity.score(), 5);
}

TEST_F(JigsawTest, APieceCannotBeLostOffTheScreen) {
    drop({5000, 0});
    EXPECT_TRUE(stageRect().contains(game.offered()->stageBounds().center()));
}

TEST_F(JigsawTest, TheSecondsLeftBecomePointsAfterTheThirdPicture) {
    player->playUntil([this] { return activity.score() == 430 + 460; });
    const int secondsLeft = activity.remainedTime();
    driver.waitForText("+" + std::to_string(secondsLeft), 1.1s);
    EXPECT_TRUE(driver.sees("LEVEL  3") && driver.sees("TIME  0"));
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(890 + secondsLeft));
}

// Its own points were counted when it was dropped in time; the picture it finishes is finished too late.
TEST_F(JigsawTest, ALastPieceThatLandsAfterTheTimeOutDoesNotEndThePlayAgain) {
    for (int piece = 1; piece < 5 + 15 + 23; ++piece) drop();
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 240s);
    driver.wait(0.7s);
    drop();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; });
    EXPECT_EQ(activity.score(), 430 + 220 - 150) << "the piece should still be on its way";

    player->playToTheEnd();
    driver.wait(10s);
    EXPECT_EQ(activity.remainedTime(), 0);
    EXPECT_THAT(recordedScores(), testing::ElementsAre(430 + 220 - 150));
}

// The tutorial's puzzle was fitted below the message band, where it stands at nine tenths of its size, at x
// 63 and a tenth of the screen's height down.
TEST(JigsawTutorial, ThePuzzleStandsWhereTheTutorialsPlaceIt) {
    expectTheDemoPlaced("Jigsaw", 0.9, [](double height) { return Point{63, 0.1 * height}; });
}

// The title shows the six pieces of a first picture at three quarters of their size: the top-left piece on
// its own at the right, its picture's width in from the right edge and an eighth of the height down, and the
// other five at the corner, fanned out by a tenth of a radian each.
TEST(JigsawTitle, ItsPiecesFanOutFromTheCornerAndTheFirstLiesApart) {
    inTitleAtEachHeight("Jigsaw", [&](Driver& driver, double height) {
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const JigsawPiece*> pieces;
        for (const JigsawPiece* piece : driver.findAll<JigsawPiece>()) {
            if (picture.contains(*piece)) pieces.push_back(piece);
        }
        ASSERT_EQ(pieces.size(), 6U);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const JigsawPiece& piece = *pieces[i];
            SCOPED_TRACE(i);
            const Point at =
                i == 0 ? Point{1280 - piece.sourceRect().width, std::floor(height / 8)} : Point{};
            if (i == 0) {
                EXPECT_EQ(piece.cell(), (Cell{0, 0}));
            }
            EXPECT_NEAR(piece.toStage().x, at.x, 0.01);
            EXPECT_NEAR(piece.toStage().y, at.y, 0.01);
            EXPECT_NEAR(piece.scaleX(), 0.75, 1e-9);
            EXPECT_NEAR(piece.rotation(), 0.1 * static_cast<double>(i), 1e-9);
        }
    });
}

}  // namespace
}  // namespace velko::jigsaw
