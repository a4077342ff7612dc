#include <algorithm>
#include <cmath>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/memory/suitcase/Case.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Bitmap.h"

namespace velko::suitcase {
namespace {

// Where the room's floor lies bare, beside the rug and between the things left about, it is planks alone:
// no speck of anything drawn elsewhere strays onto it.
TEST(SuitcasePlay, TheBareFloorBesideTheRugHoldsNothingStray) {
    Driver driver({.game = "Suitcase"});
    const Texture room = texture("bg");
    const Pixels& pixels = room.bitmap()->pixels();
    const Rect area = room.pixels();
    const double perUnit = area.width / room.size().width;
    // Below the rug on the short screen, and beside the chair at the right on the tall one.
    for (const Rect& bare : {Rect{150, 566, 1000, 150}, Rect{1080, 830, 60, 40}}) {
        SCOPED_TRACE(bare.y);
        int darkest = 255;
        for (int y = static_cast<int>(bare.y * perUnit); y < static_cast<int>(bare.bottom() * perUnit); ++y) {
            for (int x = static_cast<int>(bare.x * perUnit); x < static_cast<int>(bare.right() * perUnit);
                 ++x) {
                const Rgba pixel = pixels.at(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y);
                darkest = std::min({darkest, int{pixel.red}, int{pixel.green}});
            }
        }
        EXPECT_GT(darkest, 140);
    }
}

// A short screen ends above the room's things along its foot, so a few more lie on the floor below the rug,
// clear of it, of the edges and of the halves' way, under the case and out of reach of touches, wherever a
// case leaves room for them; the tall screen has the room's own there.
TEST(SuitcasePlay, AShortScreenLaysThingsOnTheFloorBelowTheRug) {
    inPlayAtEachHeight<Game>("Suitcase", [](Driver& driver, Game& game, double height) {
        for (const int level : {1, 8, 13}) {
            SCOPED_TRACE(level);
            if (level > 1) {
                game.prepare(level);
                driver.waitUntil([&] { return game.packing().items == Packing::forLevel(level).items; });
            }
            const Image* rug = nullptr;
            const Image* things = nullptr;
            std::size_t thingsAt = 0;
            std::size_t caseAt = 0;
            for (std::size_t i = 0; i < game.children().size(); ++i) {
                const Node* child = game.children()[i].get();
                const auto* image = dynamic_cast<const Image*>(child);
                if (image != nullptr && image->texture() == texture("floor_things")) {
                    things = image;
                    thingsAt = i;
                }
                for (const char* size : {"2x2", "3x2", "3x3"}) {
                    if (image != nullptr && image->texture() == texture(std::string("rug_") + size))
                        rug = image;
                }
                if (caseAt == 0 && dynamic_cast<const LeftCase*>(child) != nullptr) caseAt = i;
            }
            ASSERT_NE(rug, nullptr);
            const double room = height - rug->stageBounds().bottom();
            if (height >= 960 || room < texture("floor_things").size().height) {
                EXPECT_EQ(things, nullptr);
                continue;
            }
            ASSERT_NE(things, nullptr);
            EXPECT_FALSE(things->takesTouches());
            EXPECT_LT(thingsAt, caseAt);
            const Rect lying = things->stageBounds();
            EXPECT_GT(lying.y, rug->stageBounds().bottom());
            EXPECT_LT(lying.bottom(), height);
            EXPECT_GE(lying.x, 0);
            EXPECT_LE(lying.right(), 1280);
            // The halves slide down out of the screen and in from above it through their own column.
            const Rect halves = game.leftCase()->stageBounds().united(game.rightCase()->stageBounds());
            EXPECT_FALSE(lying.intersects(Rect{halves.x, 0, halves.width, height}))
                << "the halves' way from " << halves.x << " beside the things to " << lying.right();
        }
    });
}

// The title's open case stands at three quarters of its size, its two halves meeting at the middle of the
// screen and centred on the line a quarter down it, whatever the screen's height.
TEST(SuitcaseTitle, TheOpenCaseStandsAtThreeQuartersOnTheQuarterLine) {
    inTitleAtEachHeight("Suitcase", [&](Driver& driver, double height) {
        std::vector<const LeftCase*> halves;
        driver.find<BaseTitle>()->picture().visit([&](Node& node) {
            if (const auto* half = dynamic_cast<const LeftCase*>(&node)) halves.push_back(half);
        });
        ASSERT_EQ(halves.size(), 2U);
        for (const LeftCase* half : halves) {
            const Point at = half->toStage();
            EXPECT_NEAR(std::abs(half->scaleX()), 0.75, 1e-9);
            EXPECT_NEAR(std::abs(half->scaleY()), 0.75, 1e-9);
            EXPECT_NEAR(at.x, 640, 0.5);
            EXPECT_NEAR(at.y + half->size().height * 0.75 / 2, std::floor(height / 4), 0.5);
        }
    });
}

TEST(SuitcasePacking, MoreThingsComeOnLargerCasesAndTheFifthStaysFromLevelThirteenOn) {
    struct Case {
        int level, items, cols, rows;
    };
    for (const auto& [level, items, cols, rows] : std::vector<Case>{{1, 2, 2, 2},
                                                                    {3, 2, 2, 2},
                                                                    {4, 3, 2, 2},
                                                                    {8, 4, 3, 2},
                                                                    {12, 4, 3, 2},
                                                                    {13, 5, 3, 3},
                                                                    {40, 5, 3, 3}}) {
        const Packing packing = Packing::forLevel(level);
        EXPECT_EQ(packing.items, items) << level;
        EXPECT_EQ(packing.cols, cols) << level;
        EXPECT_EQ(packing.rows, rows) << level;
    }
    const Packing eighth = Packing::forLevel(8);
    EXPECT_EQ(eighth.jumbled(2), (Cell{2, 0}));
    EXPECT_EQ(eighth.jumbled(3), (Cell{0, 1}));
}

TEST(SuitcasePacking, ThingsPutInEachOthersPlacesAreBothWrong) {
    Random random(2);
    Answers answers(Packing::forLevel(4), random);
    const std::set<Cell> homes{answers.home(0), answers.home(1), answers.home(2)};
    EXPECT_EQ(homes.size(), 3u);
    answers.place(0, answers.home(1));
    answers.place(1, answers.home(0));
    answers.place(2, answers.home(2));
    EXPECT_TRUE(answers.isComplete());
    EXPECT_FALSE(answers.isRight(answers.answers()[0]));
    EXPECT_FALSE(answers.isRight(answers.answers()[1]));
    EXPECT_TRUE(answers.isRight(answers.answers()[2]));
    EXPECT_FALSE(answers.allRight());
}

class SuitcaseTest : public GameFixture<Game> {
protected:
    SuitcaseTest() : GameFixture({.game = "Suitcase"}) { player->startPlay(); }

    void waitForOpen() {
        driver.waitUntil([this] { return game.isOpen() && !game.leftCase()->isTweening(); });
    }
};

TEST_F(SuitcaseTest, TheThingsLieInTheTopRowOfTheRightHalfOnceOpened) {
    waitForOpen();
    for (int item = 0; item < 2; ++item) {
        const Point at = game.items()[item]->stageBounds().center();
        EXPECT_GT(at.x, stageRect().width / 2);
        EXPECT_NEAR(at.x, game.rightCase()->floor().toStage({(item + 0.5) * LeftCase::TILE_SIZE, 0}).x, 1);
    }
}

TEST_F(SuitcaseTest, ARefusedTapKeepsTheSelectionAndACellChosenFirstTakesTheNextThing) {
    waitForOpen();
    driver.tap(*game.items()[0]);
    // The frame is no cell.
    const LeftCase& half = *game.leftCase();
    driver.tap(half.floor().toStage({-LeftCase::FRAME / 2, LeftCase::TILE_SIZE}));
    EXPECT_EQ(game.selected(), 0);
    driver.tap(cellOnStage(half, game.answers().home(0)));
    EXPECT_EQ(game.answers().answers().size(), 1u);
    // A cell first, then the thing.
    driver.tap(cellOnStage(half, game.answers().home(1)));
    driver.tap(*game.items()[1]);
    EXPECT_EQ(game.answers().answers().size(), 2u);
}

TEST_F(SuitcaseTest, VerdictsComeASecondApartAndTheClockStandsUntilTheNextCase) {
    waitForOpen();
    putBack(driver, game, 0);
    putBack(driver, game, 1, false);
    const int clock = activity.remainedTime();
    driver.wait(0.6s);
    EXPECT_EQ(activity.score(), 10);
    driver.wait(1s);
    EXPECT_EQ(activity.score(), 5);
    driver.wait(2.5s);
    EXPECT_EQ(activity.remainedTime(), clock);
    EXPECT_EQ(activity.level(), 1);
    driver.wait(2s);
    EXPECT_LT(activity.remainedTime(), clock);
}

TEST_F(SuitcaseTest, ACaseAllRightLeadsToTheNextWithMoreThings) {
    player->playUntil([this] { return activity.level() == 4; });
    waitForOpen();
    EXPECT_EQ(game.items().size(), 3u);
    EXPECT_EQ(activity.score(), 60);
}

TEST_F(SuitcaseTest, AClearedBoardIgnoresTheVerdictsStillToCome) {
    player->playUntil([this] { return activity.remainedTime() <= 12; });
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; }, 30s);
    EXPECT_EQ(game.leftCase(), nullptr);
    EXPECT_EQ(recordedScores().size(), 1u);
}

}  // namespace
}  // namespace velko::suitcase
