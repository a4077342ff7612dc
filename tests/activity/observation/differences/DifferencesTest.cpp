#include <algorithm>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko::differences {
namespace {

class DifferencesTest : public GameFixture<Game> {
protected:
    explicit DifferencesTest(Size size = {1280, 720}) : GameFixture({.game = "Differences", .size = size}) {
        player->startPlay();
    }

    void waitReady() {
        driver.waitUntil([this] { return game.isReady(); });
    }
    void find(int piece) {
        waitReady();
        driver.tap(spotOf(game, piece));
    }
    void findAll() {
        for (const int piece : unfound(game)) find(piece);
    }
    /// A point of the left picture that no difference covers.
    Point plainSpot() const {
        const PictureBoard& board = *game.sourceBoard();
        for (double y = 20; y < 700; y += 10) {
            for (double x = 20; x < 620; x += 10) {
                const bool covered = std::ranges::any_of(game.targets(), [&](int piece) {
                    return board.cutout(piece).picture->boundsIn(board).contains({x, y});
                });
                if (!covered) return board.toStage({x, y});
            }
        }
        throw DriveError("no plain spot");
    }
};

TEST_F(DifferencesTest, EachLevelHasOneMoreDifferenceOnANewSceneAndTheLastPaysTheSecondsLeft) {
    std::vector<std::string> scenes;
    for (int level = 1; level <= 3; ++level) {
        waitReady();
        EXPECT_EQ(activity.level(), level);
        EXPECT_EQ(game.numCandidates(), level + 3);
        EXPECT_EQ(game.goal().rings(), level + 3);
        EXPECT_EQ(std::ranges::find(scenes, game.scene()), scenes.end()) << game.scene();
        scenes.push_back(game.scene());
        findAll();
        EXPECT_EQ(game.goal().filled(), level + 3);
    }
    const int left = activity.remainedTime();
    ASSERT_GT(left, 0);
    EXPECT_FALSE(driver.sees("+" + std::to_string(left)));
    driver.wait(1.1s);
    EXPECT_TRUE(driver.sees("+" + std::to_string(left)));
    EXPECT_EQ(activity.score(), 150 + left);
    EXPECT_EQ(activity.level(), 3);
    driver.wait(2s);
    EXPECT_EQ(recordedScores().front(), 150 + left);
}

// The last find shows its points with the level it finished; the next level shows a second later, with its
// pictures, and the last level's seconds a second after its last find, beside level 3.
TEST_F(DifferencesTest, TheDashboardShowsEachLevelWithItsPicturesAndEndsOnTheLast) {
    DashboardWatch watch(driver);
    findAll();
    driver.wait(2.5s);
    ASSERT_TRUE(watch.levelReached(2) && watch.firstShows("LEVEL  2 / 3"));
    EXPECT_EQ(watch.firstShows("SCORE  40"), watch.levelReached(2));
    EXPECT_NEAR((*watch.firstShows("LEVEL  2 / 3") - *watch.levelReached(2)).count(), 1, 0.04);
    for (int level = 2; level <= 3; ++level) {
        waitReady();
        findAll();
    }
    const int left = activity.remainedTime();
    driver.wait(1.5s);
    EXPECT_THAT(watch.readsOf("LEVEL"), testing::ElementsAre("LEVEL  1 / 3", "LEVEL  2 / 3", "LEVEL  3 / 3"));
    const std::vector<std::string> scores = watch.readsOf("SCORE");
    ASSERT_GE(scores.size(), 2u);
    EXPECT_EQ(scores[scores.size() - 2], "SCORE  150");
    EXPECT_EQ(scores.back(), "SCORE  " + std::to_string(150 + left));
}

TEST_F(DifferencesTest, OnlyTheChosenPiecesDifferAndTheTargetBoardShowsOneOfTheirVariants) {
    waitReady();
    const PictureBoard& source = *game.sourceBoard();
    const PictureBoard& target = *game.targetBoard();
    ASSERT_EQ(source.cutouts().size(), target.cutouts().size());
    for (std::size_t i = 0; i < source.cutouts().size(); ++i) {
        const auto& left = source.cutouts()[i];
        const auto& right = target.cutouts()[i];
        EXPECT_EQ(left.piece, right.piece);
        const bool chosen = (std::ranges::find(game.targets(), left.piece) != game.targets().end());
        EXPECT_EQ(left.picture->texture() != right.picture->texture(), chosen) << left.piece;
        EXPECT_EQ(left.picture->touchable(), chosen);
        EXPECT_EQ(right.picture->touchable(), chosen);
    }
}

TEST_F(DifferencesTest, AFindOnEitherSideIsMarkedOnBothAndASecondTapOnItIsAMiss) {
    waitReady();
    const int piece = game.targets().front();
    driver.tap(game.targetBoard()->cutout(piece).picture->stageBounds().center());
    EXPECT_EQ(activity.score(), 10);
    EXPECT_TRUE(game.sourceBoard()->isFound(piece));
    EXPECT_TRUE(game.targetBoard()->isFound(piece));
    EXPECT_EQ(game.goal().filled(), 1);
    find(piece);
    EXPECT_EQ(activity.score(), 5);
    EXPECT_EQ(game.answers(), 1);
}

TEST_F(DifferencesTest, AMissCostsFiveNotBelowZeroAndStillsTheBoardsForASecond) {
    waitReady();
    driver.tap(plainSpot());
    EXPECT_EQ(activity.score(), 0);
    const int piece = game.targets().front();
    driver.wait(0.5s);
    driver.tap(spotOf(game, piece));
    EXPECT_EQ(game.answers(), 0);
    driver.wait(0.6s);
    driver.tap(spotOf(game, piece));
    EXPECT_EQ(game.answers(), 1);
    EXPECT_EQ(activity.score(), 10);
}

TEST_F(DifferencesTest, ATapBesideThePicturesDoesNothing) {
    waitReady();
    const Rect left = game.sourceBoard()->stageBounds();
    driver.tap(Point{left.x / 2, left.y + left.height / 2});
    driver.tap(Point{640, scaledHeight() - 10.0});
    EXPECT_EQ(activity.score(), 0);
    EXPECT_TRUE(game.isReady());
}

TEST_F(DifferencesTest, ATouchThatBeginsOnADifferenceCountsWhereverItEnds) {
    waitReady();
    const int piece = game.targets().front();
    driver.down(spotOf(game, piece));
    driver.move({640, 10});
    driver.up();
    EXPECT_EQ(game.answers(), 1);
}

// The last find of a board just before the time-out brings its points, but starts no other board, and the
// game stays closed to touches until the replay starts.
TEST_F(DifferencesTest, AtTheTimeOutNoBoardFollowsAndTouchesStayOffUntilTheReplay) {
    waitReady();
    const std::string scene = game.scene();
    const std::vector<int> left = unfound(game);
    for (std::size_t i = 0; i + 1 < left.size(); ++i) find(left[i]);
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 130s);
    find(left.back());
    const int score = activity.score();
    driver.wait(3s);
    EXPECT_EQ(activity.score(), score);
    EXPECT_EQ(score, 40);
    EXPECT_EQ(game.scene(), scene);
    EXPECT_FALSE(game.isPlaying());
    EXPECT_EQ(recordedScores().front(), 40);
}

// The boards of a play that ran out of time leave as the replay's arrive: a tap on one of their differences
// finds nothing on the new boards.
TEST_F(DifferencesTest, TheBoardsThatLeaveAfterAReplayAreOnlyPictures) {
    waitReady();
    const int piece = game.targets().front();
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::wait; }, 130s);
    player->playToTheEnd();
    player->startPlay();
    driver.waitUntil([this] { return game.oldSourceBoard() && game.sourceBoard()->isTweening(); });
    driver.wait(0.2s);
    const Image& old = *game.oldSourceBoard()->cutout(piece).picture;
    driver.tap(old.stageBounds().center());
    waitReady();
    EXPECT_EQ(game.answers(), 0);
    EXPECT_EQ(game.sourceBoard()->cutouts().size(), game.targetBoard()->cutouts().size());
}

TEST_F(DifferencesTest, AReplayGoesOnWithTheNextScenesOfTheRotation) {
    std::vector<std::string> scenes;
    for (int level = 1; level <= 3; ++level) {
        waitReady();
        scenes.push_back(game.scene());
        findAll();
    }
    const std::string upcoming = game.upcomingScene();
    EXPECT_NE(upcoming, scenes.back());
    player->playToTheEnd();
    player->startPlay();
    waitReady();
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(game.scene(), upcoming);
}

}  // namespace
}  // namespace velko::differences

namespace velko::differences {
namespace {

class DifferencesAtHeightTest : public DifferencesTest, public testing::WithParamInterface<int> {
protected:
    DifferencesAtHeightTest() : DifferencesTest({1280, static_cast<double>(GetParam())}) {}
};

// At any height both pictures show whole between the dashboard and the goal bar, so no difference is hidden,
// and the tap at the middle of each difference finds it.
TEST_P(DifferencesAtHeightTest, BothPicturesShowWholeAndEveryDifferenceTakesItsTap) {
    for (int level = 1; level <= 3; ++level) {
        waitReady();
        for (const PictureBoard* board : {game.sourceBoard(), game.targetBoard()}) {
            const Rect box = board->stageBounds();
            EXPECT_GE(box.x, 0);
            EXPECT_LE(box.right(), stageRect().width);
            EXPECT_GE(box.y, Game::TOP - 0.5);
            EXPECT_LE(box.bottom(), scaledHeight() - Game::GOAL_HEIGHT + 0.5);
        }
        driver.waitUntil([this] { return game.goal().alpha() == 1; });
        const Rect goal = game.goal().stageBounds();
        EXPECT_NEAR(goal.center().x, stageRect().width / 2, 0.5);
        EXPECT_NEAR(goal.bottom(), scaledHeight(), 0.5);
        const std::vector<int> targets = game.targets();
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const PictureBoard& board = i % 2 ? *game.targetBoard() : *game.sourceBoard();
            waitReady();
            driver.tap(board.cutout(targets[i]).picture->stageBounds().center());
            EXPECT_TRUE(game.sourceBoard()->isFound(targets[i])) << game.scene() << " " << targets[i];
        }
    }
    EXPECT_EQ(activity.score(), 150);
}

INSTANTIATE_TEST_SUITE_P(Heights, DifferencesAtHeightTest, testing::Values(720, 960));

// The title shows one scene's source picture twice at its own size, in the left and the right half of the
// screen with their feet at half its height, and a black line four units wide between them from the top of
// the screen down to half its height.
TEST(DifferencesTitle, TwoPicturesFillTheHalvesDownToTheMiddleWithALineBetween) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "Differences", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<PictureBoard*> boards = titlePieces<PictureBoard>(driver);
        ASSERT_EQ(boards.size(), 2U) << height;
        std::ranges::sort(boards, {}, [](const PictureBoard* board) { return board->stageBounds().x; });
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const Rect box = boards[i]->stageBounds();
            EXPECT_NEAR(box.x, 640.0 * static_cast<double>(i), 1e-6) << height;
            EXPECT_NEAR(box.width, PictureBoard::BOARD_WIDTH, 1e-6) << height;
            EXPECT_NEAR(box.bottom(), height / 2, 1e-6) << height;
        }
        const auto piecesOf = [](const PictureBoard& board) {
            std::vector<int> pieces;
            for (const PictureBoard::Cutout& cutout : board.cutouts()) pieces.push_back(cutout.piece);
            return pieces;
        };
        EXPECT_EQ(piecesOf(*boards[0]), piecesOf(*boards[1])) << height;
        const auto line = std::ranges::find_if(picture.children(), [](const Ptr<Node>& child) {
            return dynamic_cast<const Quad*>(child.get()) != nullptr;
        });
        ASSERT_NE(line, picture.children().end()) << height;
        const Rect drawn = (*line)->stageBounds();
        EXPECT_EQ((*line)->tint(), BLACK) << height;
        EXPECT_NEAR(drawn.x, 638, 1e-6) << height;
        EXPECT_NEAR(drawn.width, Game::CENTER_LINE, 1e-6) << height;
        EXPECT_NEAR(drawn.y, 0, 1e-6) << height;
        EXPECT_NEAR(drawn.bottom(), height / 2, 1e-6) << height;
    }
}

// Every scene of the data file, as drawn: a row for each of its pictures and a picture for each row, enough
// pieces for the last level, a variant for each, and no two pieces or variants over one another, so that a
// tap finds the difference that it meant.
TEST_F(DifferencesTest, EveryScenesTableMatchesItsPicturesAndNoTwoPiecesOverlap) {
    const SceneTables& tables = sharedByActivity<Scenes>().tables;
    EXPECT_EQ(tables.names().size(), 7u);
    for (const std::string& scene : tables.names()) {
        const SceneTable& table = tables.at(scene);
        std::vector<std::pair<int, Rect>> boxes;
        int rows = 0;
        for (const std::string& name : assets().textureNames(scene + "_")) {
            const std::string picture = name.substr(scene.size() + 1);
            if (picture == BASE_IMAGE) {
                const Size size = texture(name).size();
                EXPECT_EQ(size.width, PictureBoard::BOARD_WIDTH) << scene;
                EXPECT_EQ(size.height, PictureBoard::BOARD_HEIGHT) << scene;
                continue;
            }
            ++rows;
            const Rect box{table.positionOf(picture), texture(name).size()};
            EXPECT_GE(box.x, 0) << name;
            EXPECT_GE(box.y, 0) << name;
            EXPECT_LE(box.right(), PictureBoard::BOARD_WIDTH) << name;
            EXPECT_LE(box.bottom(), PictureBoard::BOARD_HEIGHT) << name;
            boxes.emplace_back(pieceNumber(picture), box);
        }
        const std::vector<int> pieces = table.pieces();
        EXPECT_GE(pieces.size(), 6u) << scene;
        int variants = 0;
        for (const int piece : pieces) variants += table.variantCount(piece);
        EXPECT_EQ(rows, std::ssize(pieces) + variants) << scene;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].first == boxes[j].first) continue;
                EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                    << scene << ": pieces " << boxes[i].first << " and " << boxes[j].first;
            }
        }
    }
}

// The autumn wood's log and stump, drawn into both pictures alike, lie where no piece or variant of the scene
// stands, so that none is hidden or taken for one, and a piece that leaves shows only the wood's floor.
TEST_F(DifferencesTest, TheAutumnWoodsLogAndStumpKeepOffEveryPiecesPlace) {
    const SceneTable& table = sharedByActivity<Scenes>().tables.at("autumn");
    const Texture props = texture("wood_props");
    EXPECT_EQ(props.width(), PictureBoard::BOARD_WIDTH);
    EXPECT_EQ(props.height(), PictureBoard::BOARD_HEIGHT);
    int inked = 0;
    for (double y = 2; y < props.height(); y += 4) {
        for (double x = 2; x < props.width(); x += 4) inked += props.alphaAt({x, y}) > 0.05;
    }
    EXPECT_GT(inked, 200);
    for (const std::string& name : assets().textureNames("autumn_")) {
        const std::string picture = name.substr(std::string("autumn_").size());
        if (picture == BASE_IMAGE) continue;
        const Rect box{table.positionOf(picture), texture(name).size()};
        int over = 0;
        for (double y = box.y + 2; y < box.bottom(); y += 4) {
            for (double x = box.x + 2; x < box.right(); x += 4) over += props.alphaAt({x, y}) > 0.05;
        }
        EXPECT_EQ(over, 0) << name;
    }
}

// On the title, where the source picture stands in the left half with its foot at half the screen's height,
// the autumn wood's log and stump lay none of their ink under the back control in its corner, at either
// height, so that neither stands half hidden behind it.
TEST(DifferencesTitle, TheAutumnWoodsLogAndStumpStandClearOfTheBackControl) {
    const Rect control = BaseDashBoard::backControlBox();
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "Differences", .size = {1280, height}});
        const Texture props = texture("wood_props");
        std::vector<PictureBoard*> boards = titlePieces<PictureBoard>(driver);
        ASSERT_EQ(boards.size(), 2U) << height;
        const Rect board = std::ranges::min(boards, {}, [](const PictureBoard* each) {
                               return each->stageBounds().x;
                           })->stageBounds();
        int over = 0;
        for (double y = control.y + 1; y < control.bottom(); y += 2) {
            for (double x = control.x + 1; x < control.right(); x += 2) {
                over += props.alphaAt({x - board.x, y - board.y}) > 0.05;
            }
        }
        EXPECT_EQ(over, 0) << height;
    }
}

}  // namespace
}  // namespace velko::differences
