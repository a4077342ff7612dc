#include <cmath>
#include <numbers>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::myshadow {
namespace {

std::string categoryOf(const std::string& id) {
    return id.substr(0, id.find('_'));
}

class MyShadowTest : public GameFixture<Game> {
protected:
    MyShadowTest() : GameFixture({.game = "MyShadow"}) { player->startPlay(); }

    void waitForBoard() {
        driver.waitUntil([this] { return game.isReady(); });
    }
    /// Lets a silhouette go where it was picked up.
    void tapOn(const Item& shadow) { driver.tap(gripOn(game, shadow)); }
};

// What each level lays out: the figures on their seats, each with its own silhouette and decoys of its
// category, further categories of decoys only, and the colours spread over the ring.
TEST_F(MyShadowTest, EachLevelDealsItsFiguresSilhouettesCategoriesAndColours) {
    struct Expected {
        int figures, silhouettes, categories, colors;
    };
    const std::vector<Expected> table{{1, 2, 1, 2}, {1, 4, 1, 2}, {2, 4, 2, 2}, {2, 4, 2, 1},
                                      {3, 6, 3, 3}, {3, 6, 3, 1}, {3, 6, 3, 1}};
    for (int level = 1; level <= static_cast<int>(table.size()); ++level) {
        player->playUntil([this, level] { return activity.level() == level && game.isReady(); });
        ASSERT_EQ(activity.level(), level);
        const Expected& expected = table[level - 1];
        ASSERT_EQ(game.targets().size(), static_cast<std::size_t>(expected.figures)) << level;
        ASSERT_EQ(game.shadows().size(), static_cast<std::size_t>(expected.silhouettes)) << level;
        std::set<std::string> categories;
        std::set<std::string> ids;
        for (const Ptr<Item>& shadow : game.shadows()) {
            categories.insert(categoryOf(shadow->id()));
            ids.insert(shadow->id());
        }
        EXPECT_EQ(categories.size(), static_cast<std::size_t>(expected.categories)) << level;
        EXPECT_EQ(ids.size(), game.shadows().size()) << "no picture twice on the ring, level " << level;
        const int n = expected.figures;
        for (int i = 0; i < n; ++i) {
            const Item& figure = *game.targets()[i];
            EXPECT_EQ(std::ranges::count(game.shadows(), figure.id(), &Item::id), 1) << level;
            EXPECT_EQ(std::ranges::count_if(game.shadows(),
                                            [&](const Ptr<Item>& shadow) {
                                                return categoryOf(shadow->id()) == categoryOf(figure.id());
                                            }),
                      expected.silhouettes / expected.categories)
                << level;
            // The first picture of a category by name is never a figure, as the shuffle moves every one.
            EXPECT_NE(figure.id(), assets().textureNames(categoryOf(figure.id())).front()) << level;
            const Point seat = Game::SEAT_POSITIONS[n * (n - 1) / 2 + i];
            EXPECT_EQ(figure.position(), Point(0, scaledHeight() - 224 - 16) + seat) << level;
        }
        std::set<Color> colors;
        for (std::size_t k = 0; k < game.shadows().size(); ++k) {
            const Item& shadow = *game.shadows()[k];
            colors.insert(shadow.shadowColor());
            EXPECT_EQ(shadow.shadowColor(), game.shadows()[k % expected.colors]->shadowColor()) << level;
            const double angle = 2 * std::numbers::pi * static_cast<double>(k) / game.shadows().size();
            EXPECT_NEAR(shadow.x(), game.ringCenter().x + Game::RING_RADIUS * std::cos(angle), 1e-6);
            EXPECT_NEAR(shadow.y(), game.ringCenter().y + Game::RING_RADIUS * std::sin(angle), 1e-6);
            EXPECT_NEAR(std::remainder(shadow.rotation() - angle, 2 * std::numbers::pi), 0, 1e-6);
        }
        EXPECT_EQ(colors.size(), static_cast<std::size_t>(expected.colors)) << level;
        // Of two, the shuffle always swaps them: the figure's own hangs on the left, turned half a turn.
        if (level == 1) {
            EXPECT_EQ(game.shadows()[1]->id(), game.targets()[0]->id());
        }
    }
}

// The ring of two, four and six silhouettes stays on the screen, right of the stage and below the
// dashboard, and its silhouettes do not lie on one another.
TEST(MyShadowRing, LiesBesideTheStageBelowTheDashboardWithItsSilhouettesApart) {
    inPlayAtEachHeight<Game>("MyShadow", [](Driver& driver, const Game& game, double height) {
        for (int level = 1; level <= 5; level += 2) {
            ScriptedPlayer::forRunningGame(driver)->playUntil(
                [&] { return runningActivity().level() == level && game.isReady(); });
            ASSERT_EQ(runningActivity().level(), level);
            // Each silhouette's frame, in its own space: it stands on its feet, centred.
            std::vector<std::pair<const Item*, Rect>> frames;
            for (const Ptr<Item>& shadow : game.shadows()) {
                const Texture picture = texture(shadow->id());
                const double fit =
                    std::min(Item::MAX_SIZE / picture.width(), Item::MAX_SIZE / picture.height());
                const Size size{picture.width() * fit, picture.height() * fit};
                frames.emplace_back(shadow.get(),
                                    Rect{-size.width / 2, -size.height, size.width, size.height});
                for (const Point corner :
                     {Point{-size.width / 2, -size.height}, Point{size.width / 2, -size.height},
                      Point{-size.width / 2, 0}, Point{size.width / 2, 0}}) {
                    const Point at = shadow->toStage(corner);
                    EXPECT_GE(at.x, 640) << level << " " << shadow->id();
                    EXPECT_LE(at.x, 1280) << level << " " << shadow->id();
                    EXPECT_GE(at.y, 64) << level << " " << shadow->id();
                    EXPECT_LE(at.y, height) << level << " " << shadow->id();
                }
            }
            int covered = 0;
            int shared = 0;
            for (double x = 640; x < 1280; x += 4) {
                for (double y = 0; y < height; y += 4) {
                    const auto on = std::ranges::count_if(frames, [&](const auto& frame) {
                        return frame.second.contains(frame.first->fromStage({x, y}));
                    });
                    covered += on > 0;
                    shared += on > 1;
                }
            }
            EXPECT_LT(shared, covered / 20) << "level " << level;
        }
    });
}

TEST_F(MyShadowTest, ARightDropBringsTenAndTheLevelTwentyMore) {
    waitForBoard();
    const Item& figure = *game.targets().front();
    carry(driver, game, *silhouetteOf(game, figure.id()), figure);
    EXPECT_EQ(activity.score(), 10);
    EXPECT_TRUE(figure.hasShadow);
    driver.wait(1.9s);
    EXPECT_EQ(activity.level(), 1);
    driver.wait(0.2s);
    EXPECT_EQ(activity.score(), 30);
    EXPECT_EQ(activity.level(), 2);
}

// A decoy on the figure, the figure's own silhouette let go too far off and a tap without moving are all
// wrong; the score never drops below nothing.
TEST_F(MyShadowTest, WrongDropsCostFiveAndSendTheSilhouetteHome) {
    player->playUntil([this] { return activity.level() == 2 && game.isReady(); });
    ASSERT_EQ(activity.score(), 30);
    const Item& figure = *game.targets().front();
    const Item& decoy = *silhouetteOf(game, figure.id(), false);
    const Item& own = *silhouetteOf(game, figure.id());
    const Point home = decoy.position();
    carry(driver, game, decoy, figure);
    EXPECT_EQ(activity.score(), 25);
    waitForBoard();
    EXPECT_EQ(decoy.position(), home);
    carry(driver, game, own, figure, {64, 0});
    EXPECT_EQ(activity.score(), 20);
    waitForBoard();
    for (int tap = 0; tap < 4; ++tap) {
        tapOn(own);
        waitForBoard();
    }
    EXPECT_EQ(activity.score(), 0);
    EXPECT_FALSE(figure.hasShadow);
    // Just under 64 away is near enough.
    carry(driver, game, own, figure, {45, -45});
    EXPECT_EQ(activity.score(), 10);
}

// A silhouette that has found its figure lies faded on it and takes no touch: a finger there reaches what
// lies beneath, and costs nothing.
TEST_F(MyShadowTest, APlacedSilhouetteTakesNoMoreTouches) {
    player->playUntil([this] { return activity.level() == 3 && game.isReady(); });
    const int score = activity.score();
    const Item& figure = *game.targets().front();
    const Item& own = *silhouetteOf(game, figure.id());
    carry(driver, game, own, figure);
    waitForBoard();
    ASSERT_EQ(activity.score(), score + 10);
    driver.tap(figure.stageBounds().center());
    driver.drag(0.3s, {figure.stageBounds().center(), figure.stageBounds().center() + Point{200, 0}});
    driver.wait(0.6s);
    EXPECT_EQ(activity.score(), score + 10);
    EXPECT_EQ(own.position(), figure.position());
}

// The categories go round one shuffled cycle, across levels and replays, and the first named never comes
// first.
TEST_F(MyShadowTest, CategoriesComeInOneCycleThatRunsOn) {
    std::vector<std::string> seen;
    for (int level = 1; level <= 6; ++level) {
        player->playUntil([this, level] { return activity.level() == level && game.isReady(); });
        std::vector<std::string> dealt;
        for (const Ptr<Item>& figure : game.targets()) dealt.push_back(categoryOf(figure->id()));
        for (const Ptr<Item>& shadow : game.shadows()) {
            if (std::ranges::find(dealt, categoryOf(shadow->id())) == dealt.end())
                dealt.push_back(categoryOf(shadow->id()));
        }
        seen.insert(seen.end(), dealt.begin(), dealt.end());
    }
    ASSERT_GE(seen.size(), 12u);
    EXPECT_NE(seen.front(), "car");
    for (std::size_t i = 6; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 6]) << i;
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.begin() + 6).size(), 6u);
}

// A right drop in the last second still counts, and so does the level it finishes a second after the
// time-out; but that level neither opens the board again nor starts the next one.
TEST_F(MyShadowTest, ALevelFinishedAtTheTimeOutStartsNothing) {
    player->playUntil([this] { return activity.level() == 2 && game.isReady(); });
    driver.waitUntil([this] { return activity.remainedTime() == 1; }, 130s);
    ASSERT_TRUE(game.isReady());
    const Item& figure = *game.targets().front();
    carry(driver, game, *silhouetteOf(game, figure.id()), figure);
    EXPECT_EQ(activity.score(), 40);
    driver.waitUntil([this] { return activity.remainedTime() == 0; });
    EXPECT_FALSE(game.touchable());
    driver.wait(1.5s);
    EXPECT_EQ(activity.score(), 60);
    driver.wait(4s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(recordedScores().front(), 60);
    EXPECT_FALSE(game.touchable());
}

// A silhouette still fading onto its figure when the time runs out, or still going home, leaves the board
// shut.
TEST_F(MyShadowTest, ADropThatSettlesAfterTheTimeOutDoesNotReopenTheBoard) {
    for (const bool right : {true, false}) {
        if (!right) player->startPlay();
        player->playUntil([this] { return activity.level() == 3 && game.isReady(); });
        driver.waitUntil([this] { return activity.remainedTime() == 1; }, 130s);
        driver.wait(0.3s);
        ASSERT_TRUE(game.isReady());
        const Item& figure = *game.targets().front();
        carry(driver, game, *silhouetteOf(game, figure.id(), right), figure);
        ASSERT_EQ(activity.score(), right ? 70 : 55);
        driver.waitUntil([this] { return activity.remainedTime() == 0; });
        driver.wait(1.5s);
        EXPECT_FALSE(game.touchable()) << right;
        player->playToTheEnd();
    }
}

// The title's picture is one drawing, the game's "screenshot", with its bottom-left corner on the quarter
// line at the left edge of the screen.
TEST(MyShadowTitle, ItsPictureIsTheScreenshotStandingOnTheQuarterLine) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "MyShadow", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const Node*> shown;
        for (const Node* node : driver.findAll<Node>()) {
            if (node != &picture && picture.contains(*node)) shown.push_back(node);
        }
        ASSERT_EQ(shown.size(), 1U) << height;
        const auto* image = dynamic_cast<const Image*>(shown.front());
        ASSERT_NE(image, nullptr) << height;
        EXPECT_EQ(image->texture(), texture("screenshot")) << height;
        const Rect drawn = image->stageBounds();
        EXPECT_NEAR(drawn.x, 0, 1e-6) << height;
        EXPECT_NEAR(drawn.bottom(), std::floor(height / 4), 1e-6) << height;
        EXPECT_NEAR(drawn.width, image->texture().size().width, 1e-6) << height;
    }
}

}  // namespace
}  // namespace velko::myshadow
