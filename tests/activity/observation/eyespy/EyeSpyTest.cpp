#include <limits>
#include <numbers>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::eyespy {
namespace {

class EyeSpyTest : public GameFixture<Game> {
protected:
    explicit EyeSpyTest(Size size = {1280, 720}, std::string lang = "en-US")
        : GameFixture({.game = "EyeSpy", .size = size, .lang = std::move(lang)}) {
        player->startPlay();
    }

    /// Taps a picture that is in sight: one named on the column, or one that is not.
    bool tap(bool named) {
        for (ItemBlock* item : game.items()) {
            const bool isNamed = std::ranges::any_of(
                game.activeWords(), [item](const auto& word) { return word->word() == item->word(); });
            if (isNamed != named) continue;
            if (const auto at = spotOn(game, *item)) {
                driver.tap(*at);
                return true;
            }
        }
        return false;
    }

    void tapWhenPossible(bool named) {
        driver.waitUntil([this, named] { return tap(named); }, 60s);
    }

    /// Every name on the column has its picture on the field.
    void expectNamesOfPicturesDown() {
        for (const auto& word : game.activeWords())
            EXPECT_NE(pictureOf(game, *word), nullptr) << word->word();
    }
};

TEST_F(EyeSpyTest, TheFirstNameFallsAfterFiveSecondsWithThirteenPicturesDown) {
    driver.wait(4.9s);
    EXPECT_EQ(game.placedWords(), 0);
    driver.wait(0.2s);
    EXPECT_EQ(game.placedWords(), 1);
    EXPECT_EQ(game.placedItems(), 13);
    expectNamesOfPicturesDown();
}

// With nothing answered the column of 20 names, as many as would fill it from the floor to the top edge,
// fills at 100 s, and the 20 seconds left are the score. The names stand below the dashboard: a change for
// looks once made it 18, which ended the play 10 s early.
TEST_F(EyeSpyTest, AFullColumnEndsThePlayAndPaysTheSecondsLeft) {
    EXPECT_EQ(game.maxStackWords(), 20);
    driver.wait(99.9s);
    EXPECT_EQ(activity.state(), BaseActivity::State::gamePlay);
    EXPECT_EQ(game.activeWords().size(), 19u);
    for (const auto& word : game.activeWords()) EXPECT_GE(word->stageBounds().y, BaseDashBoard::BOARD_HEIGHT);
    driver.wait(0.2s);
    EXPECT_NE(activity.state(), BaseActivity::State::gamePlay);
    const int left = activity.remainedTime();
    EXPECT_THAT(left, testing::AllOf(testing::Ge(20), testing::Le(21)));
    EXPECT_EQ(activity.score(), left);
    player->playToTheEnd();
    EXPECT_THAT(recordedScores(), testing::ElementsAre(left));
}

TEST_F(EyeSpyTest, RightTapsEarnTenAndWrongOnesCostFiveButNeverBelowNothing) {
    struct Case {
        std::vector<bool> taps;
        int score;
    };
    const std::vector<Case> cases{
        {{false, false}, 0},
        {{true, true, true, true, true, true, true, true, true, true, false, false, false}, 85},
        {{false, false, false, true, true, true, true, true, true, true, true, true, true}, 100},
    };
    for (const Case& c : cases) {
        for (const bool named : c.taps) tapWhenPossible(named);
        EXPECT_EQ(activity.score(), c.score);
        player->playToTheEnd();
        player->startPlay();
    }
}

TEST_F(EyeSpyTest, AWrongTapLeavesThePictureAndARightOneTakesItAndItsName) {
    driver.waitUntil([this] { return !game.activeWords().empty(); });
    tapWhenPossible(false);
    const std::size_t pictures = game.items().size();
    const std::size_t names = game.activeWords().size();
    tapWhenPossible(true);
    EXPECT_EQ(game.items().size(), pictures - 1);
    // The column held fewer than five, so the next name came at once.
    EXPECT_EQ(game.activeWords().size(), names);
}

/// How high the picture's shape reaches, on the stage, as it is turned now.
double topOf(const ItemBlock& item) {
    std::vector<Point> corners;
    switch (item.shape()) {
        case ItemBlock::Shape::circle: return item.toStage(item.pivot()).y - ItemBlock::CIRCLE_RADIUS;
        case ItemBlock::Shape::rectangle:
            for (const double x : {-1, 1}) {
                for (const double y : {-1, 1}) corners.push_back(Point{x, y} * (ItemBlock::RECT_WIDTH / 2));
            }
            break;
        case ItemBlock::Shape::hexagon:
            for (int i = 0; i < 6; ++i) {
                const double angle = i * std::numbers::pi / 3;
                corners.push_back(Point{std::cos(angle), std::sin(angle)} * (ItemBlock::HEXA_WIDTH / 2));
            }
            break;
    }
    double top = std::numeric_limits<double>::infinity();
    for (const Point corner : corners) top = std::min(top, item.toStage(item.pivot() + corner).y);
    return top;
}

/// Faster than this, in units a second, a picture still falls in from above the screen.
constexpr double FALLING_IN = 60;

/// Every picture that has come down on the field lies wholly below `lid`; one still on its way in, above the
/// screen or falling fast, may pass behind the dashboard.
void expectUnder(const Game& game, double lid) {
    for (const ItemBlock* item : game.items()) {
        const bool fast = item->body->velocity().y > FALLING_IN;
        if (item->y() < 0 || (fast && item->y() < lid + ItemBlock::CIRCLE_RADIUS)) continue;
        EXPECT_GE(topOf(*item), lid - 0.5)
            << item->word() << " at " << item->y() << ", falling " << item->body->velocity().y;
    }
}

// However the pictures fall, roll and press on one another, none comes to rest across the lid, on either
// screen, for the length of a play in which nothing is answered.
TEST(EyeSpyPile, NeverRestsAcrossTheLidOnManySeeds) {
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        for (const double height : {720.0, 960.0}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " at " << height);
            Driver driver({.game = "EyeSpy", .seed = seed, .size = {1280, height}});
            auto& game = dynamic_cast<Game&>(runningActivity().game());
            ScriptedPlayer::forRunningGame(driver)->startPlay();
            for (int check = 0; check < 9; ++check) {
                driver.wait(10s);
                expectUnder(game, BaseDashBoard::BOARD_HEIGHT);
            }
        }
    }
}

// The 74 pictures do not fit under the dashboard of a low screen: those that would land on the pile wait, and
// fall as finds make room.
TEST_F(EyeSpyTest, ThePileStaysUnderTheDashboardAndPicturesWaitForRoom) {
    driver.wait(60s);
    expectUnder(game, BaseDashBoard::BOARD_HEIGHT);
    const int down = game.placedItems();
    EXPECT_LT(down, Game::TOTAL_ITEMS);
    for (int find = 0; find < 8; ++find) tapWhenPossible(true);
    driver.wait(2s);
    EXPECT_GT(game.placedItems(), down);
    expectUnder(game, BaseDashBoard::BOARD_HEIGHT);
}

// In the tutorial the pile stays under the message band, however long the child waits.
TEST(EyeSpyTutorial, ItsPileStaysUnderTheMessageBand) {
    for (const double height : {720, 960}) {
        Driver driver({.game = "EyeSpy", .size = {1280, height}});
        driver.tap("Instructions");
        driver.wait(80s);
        auto* tutorial = driver.find<BaseInstruction>();
        ASSERT_NE(tutorial, nullptr);
        const auto& demo = dynamic_cast<const Game&>(tutorial->demo());
        EXPECT_GT(demo.placedItems(), 40);
        expectUnder(demo, demoArea(0).y);
    }
}

// The pictures fall in the six inner columns, but they tumble and pile up across the whole field, the two
// outer columns too, before the child has made the three finds. So nothing of the tutorial's own that lies
// in the field may show there as a thing: whatever of ours is laid under the demo (its paper aside) is
// see-through at every point of the field, and none of it passes for a picture among the pile.
TEST(EyeSpyTutorial, NothingOfOursShowsInTheFieldThatThePileFills) {
    constexpr double COLUMN = 100;
    const double firstColumnEnd = Game::WALL_THICKNESS + COLUMN;
    const double middleWall = 1280 - Game::WALL_THICKNESS - Game::BOARD_SIZE;
    for (const double height : {720, 960}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "EyeSpy", .size = {1280, height}});
        driver.tap("Instructions");
        driver.wait(2.5s);
        auto* tutorial = driver.find<BaseInstruction>();
        ASSERT_NE(tutorial, nullptr);
        const Node& demo = tutorial->demo();
        std::vector<const Image*> ours;
        for (const Image* image : driver.findAll<Image>()) {
            if (!tutorial->contains(*image) || demo.contains(*image) || image->texture() == texture("paper"))
                continue;
            bool onAButton = false;
            for (const Node* up = image; up != nullptr; up = up->parent()) {
                onAButton = onAButton || dynamic_cast<const Button*>(up) != nullptr;
            }
            if (!onAButton) ours.push_back(image);
        }
        // Every picture down and settled: the pile has reached both outer columns.
        driver.wait(40s);
        bool leftmost = false;
        bool rightmost = false;
        for (const ItemBlock* item : dynamic_cast<const Game&>(demo).items()) {
            const Rect at = item->stageBounds();
            leftmost = leftmost || at.x < firstColumnEnd;
            rightmost = rightmost || at.right() > middleWall - COLUMN;
        }
        EXPECT_TRUE(leftmost && rightmost);
        const Rect field{Game::WALL_THICKNESS, demoArea(0).y, middleWall - Game::WALL_THICKNESS,
                         height - Game::WALL_THICKNESS - demoArea(0).y};
        for (const Image* picture : ours) {
            EXPECT_FALSE(picture->takesTouches());
            double most = 0;
            for (double y = field.y + 2; y < field.bottom(); y += 4) {
                for (double x = field.x + 2; x < field.right(); x += 4) {
                    most = std::max(most, picture->texture().alphaAt(picture->fromStage(Point{x, y})));
                }
            }
            EXPECT_LT(most, 0.5) << "a picture of ours at " << picture->stageBounds().x << ", "
                                 << picture->stageBounds().y;
        }
    }
}

// The sunlight and the ruled sheet on the tutorial's paper lie wherever a picture or a name may come, so they
// are see-through at every point: the paper shows through them at more than half, and they take no touch. Nor
// do they veil it: they lie at a quarter strength or more only along the sheet's thin rules, nowhere near a
// twentieth of the screen.
TEST(EyeSpyTutorial, ThePlayroomLightIsSeeThroughEverywhere) {
    for (const double height : {720, 960}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "EyeSpy", .size = {1280, height}});
        driver.tap("Instructions");
        driver.wait(2.5s);
        const Image* light = pictureIn(driver, engine().stage(), "playroom_light");
        ASSERT_NE(light, nullptr);
        EXPECT_FALSE(light->takesTouches());
        double most = 0;
        for (double y = 2; y < height; y += 4) {
            for (double x = 2; x < 1280; x += 4) {
                most = std::max(most, light->texture().alphaAt(light->fromStage(Point{x, y})));
            }
        }
        EXPECT_LT(most, 0.5);
        EXPECT_LT(veiledBy(*light), 0.05);
    }
}

// The 27 names of a tall screen take longer than the play: the time runs out, with no bonus, and nothing more
// falls in the two seconds before the game-over screen.
TEST(EyeSpyTall, ThePlayRunsOutOfTimeAndNothingFallsAfterIt) {
    Driver driver({.game = "EyeSpy", .size = {1280, 960}});
    BaseActivity& activity = runningActivity();
    auto& game = dynamic_cast<Game&>(activity.game());
    ScriptedPlayer::forRunningGame(driver)->startPlay();
    driver.waitUntil([&activity] { return activity.remainedTime() == 0; }, 130s);
    // One every 5 s, the last with the final second.
    EXPECT_THAT(game.activeWords().size(), testing::AllOf(testing::Ge(23u), testing::Le(24u)));
    const int words = game.placedWords();
    driver.wait(1.9s);
    EXPECT_EQ(game.placedWords(), words);
    EXPECT_EQ(activity.score(), 0);
}

// Short Korean names on one another would tumble and lie on their sides; they stack upright, one above the
// other, as they fall.
TEST(EyeSpyNames, StackUprightInTheColumn) {
    Driver driver({.game = "EyeSpy", .size = {1280, 960}, .lang = "ko-KR"});
    auto& game = dynamic_cast<Game&>(runningActivity().game());
    ScriptedPlayer::forRunningGame(driver)->startPlay();
    driver.wait(100s);
    ASSERT_EQ(game.activeWords().size(), 20u);
    for (const auto& word : game.activeWords()) {
        EXPECT_EQ(word->rotation(), 0) << word->word();
        EXPECT_NEAR(word->x(), Game::WORD_X, 0.5) << word->word();
    }
}

// After three finds the demo stops taking touches, and on the next scene it stands still.
TEST(EyeSpyTutorial, StopsAfterThreeFindsAndThenStandsStill) {
    Driver driver({.game = "EyeSpy"});
    auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(2);
    auto* tutorial = driver.find<BaseInstruction>();
    ASSERT_NE(tutorial, nullptr);
    auto& demo = dynamic_cast<Game&>(tutorial->demo());
    EXPECT_EQ(demo.placedWords() - std::ssize(demo.activeWords()), 3);
    EXPECT_FALSE(demo.takesTouches());
    std::vector<Point> before;
    for (const ItemBlock* item : demo.items()) before.push_back(item->position());
    const int items = demo.placedItems();
    driver.wait(3s);
    std::vector<Point> after;
    for (const ItemBlock* item : demo.items()) after.push_back(item->position());
    EXPECT_EQ(after, before);
    EXPECT_EQ(demo.placedItems(), items);
}

// Names whose pictures have not fallen go to the back in their order. When no name left has its picture on
// the field, as when a quick child has answered every picture that is down, none falls and nothing is
// moved.
TEST(EyeSpyNames, OnlyANameWhosePictureIsDownMayFall) {
    struct Case {
        std::size_t next;
        std::string down;
        bool found;
        std::string order;
    };
    const std::vector<Case> cases{
        {1, "bd", true, "abcde"}, {1, "e", true, "aebcd"}, {2, "ad", true, "abdec"},
        {1, "a", false, "abcde"}, {0, "", false, "abcde"}, {5, "abcde", false, "abcde"},
    };
    for (const Case& c : cases) {
        std::vector<char> words{'a', 'b', 'c', 'd', 'e'};
        const bool found = bringForwardNamed(
            words, c.next, [&c](char word) { return c.down.find(word) != std::string::npos; });
        EXPECT_EQ(found, c.found) << c.next << c.down;
        EXPECT_EQ(std::string(words.begin(), words.end()), c.order) << c.next << c.down;
    }
}

// The same picture objects lie on the title, fall in the tutorial and then in play; the Korean names are one
// tile a syllable.
// The title's wall: 13 columns of 100 and as many rows as reach the top of the screen, two at 720 and three
// at 960, the pictures at their own size and upright in the order they were made, row 0 on the lower edge of
// the top quarter. Those that fall in play fall at their own size too.
TEST(EyeSpyTitle, AWallOfThirteenColumnsOfPicturesAtTheirOwnSizeFromTheQuartersLowerEdge) {
    for (const auto& [height, rows] : {std::pair{720.0, 2}, std::pair{960.0, 3}}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "EyeSpy", .size = {1280, height}});
        const auto& items = sharedByActivity<Pictures>().itemBlocks;
        EXPECT_EQ(driver.findAll<ItemBlock>().size(), static_cast<std::size_t>(13 * rows));
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < 13; ++col) {
                const ItemBlock& item = *items.at(13 * row + col);
                const Point at = item.toStage(item.pivot());
                EXPECT_NEAR(at.x, 100 * col + 50, 0.01) << row << ", " << col;
                EXPECT_NEAR(at.y, height / 4 - 100 * row - 50, 0.01) << row << ", " << col;
                EXPECT_DOUBLE_EQ(item.scaleX(), 1);
                EXPECT_DOUBLE_EQ(item.rotation(), 0);
            }
        }
        auto& game = dynamic_cast<Game&>(runningActivity().game());
        auto player = ScriptedPlayer::forRunningGame(driver);
        player->startPlay();
        driver.waitUntil([&game] { return game.placedItems() >= 13; }, 10s);
        for (const ItemBlock* item : game.items()) {
            EXPECT_DOUBLE_EQ(item->scaleX(), 1) << item->word();
            EXPECT_DOUBLE_EQ(item->scaleY(), 1) << item->word();
        }
    }
}

TEST(EyeSpyPictures, AreSharedByTitleTutorialAndPlayAndNamedInTheLanguage) {
    Driver driver({.game = "EyeSpy", .size = {1280, 960}, .lang = "ko-KR"});
    BaseActivity& activity = runningActivity();
    auto& game = dynamic_cast<Game&>(activity.game());
    const auto titleItems = driver.findAll<ItemBlock>();
    // Three rows of thirteen on the taller screen.
    EXPECT_EQ(titleItems.size(), 39u);

    auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial();
    player->startPlay();
    EXPECT_EQ(game.maxStackWords(), 27);
    // The pictures fall in the order of the shared list; finds make room for the last of them.
    player->playUntil([&game] { return game.placedItems() == Game::TOTAL_ITEMS; });
    std::set<const ItemBlock*> played;
    for (const Ptr<ItemBlock>& item : sharedByActivity<Pictures>().itemBlocks) played.insert(item.get());
    EXPECT_EQ(game.placedItems(), Game::TOTAL_ITEMS);
    EXPECT_TRUE(
        std::ranges::all_of(titleItems, [&played](const ItemBlock* item) { return played.contains(item); }));
    for (const auto& word : game.activeWords()) {
        EXPECT_LE(word->shown().size() / 3, 5u) << word->word();
        EXPECT_NE(word->shown(), word->word());
    }
}

}  // namespace
}  // namespace velko::eyespy
