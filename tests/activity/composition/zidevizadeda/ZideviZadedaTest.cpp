/*
 * Plays the painting game with a scripted player and checks its dealing rule, artwork, rounds,
 * layout, tutorial and title. A round is played by waiting for the deal to settle, finding a piece
 * by comparing its missing block with the painting's, tapping it, and waiting for the level, the
 * score text or the customer to change. The wait comes before the choice because pieces and
 * painting change from round to round. The layout and title tests run at each height with a driver
 * handed to them, while the dealing rule is tested without one.
 */
#include <numeric>
#include <ranges>
#include <set>

#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "activity/composition/zidevizadeda/Game.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Bitmap.h"
#include "engine/ui/Button.h"

namespace velko::zidevizadeda {
namespace {

using testing::ElementsAre;

TEST(ZideviZadedaRules, ARoundOffersTheHoleFirstAndDistinctOtherBlocksUpToEight) {
    // The order is carried from call to call, so each deal is checked on the state the last one
    // left behind.
    Random random(5);
    std::vector<int> order(BLOCK_COUNT);
    std::iota(order.begin(), order.end(), 0);
    // The count is the level plus one, held at eight: level 6 gives 7, level 7 gives 8 and level
    // 12 still gives 8.
    for (const auto& [level, count] : {std::pair{1, 2}, {2, 3}, {6, 7}, {7, 8}, {12, 8}}) {
        for (int hole = 0; hole < BLOCK_COUNT; ++hole) {
            const std::vector<int> blocks = candidateBlocks(hole, level, order, random);
            ASSERT_EQ(blocks.size(), count) << "level " << level;
            EXPECT_EQ(blocks.front(), hole);
            // A set drops duplicates, so equal sizes mean that no block is offered twice.
            EXPECT_EQ(std::set(blocks.begin(), blocks.end()).size(), blocks.size());
            // Every block stays in the draw, and the one just shown comes last.
            EXPECT_EQ(std::set(order.begin(), order.end()).size(), BLOCK_COUNT);
            // Together with the set above this rules out a block that is lost as well as one that
            // stands in the order twice.
            EXPECT_EQ(order.size(), BLOCK_COUNT);
            EXPECT_EQ(order.back(), hole);
        }
    }
}

/// The mean difference of two blocks of a painting, seen through a shape, on a scale to 255.
double difference(const Pixels& pixels, Point first, Point second, int type, double scale) {
    double sum = 0;
    int count = 0;
    // The side of a block in pixels of the bitmap; at a scale of 2 it is twice BLOCK_SIZE.
    const int side = static_cast<int>(BLOCK_SIZE * scale);
    for (int v = 0; v < side; ++v) {
        for (int u = 0; u < side; ++u) {
            // Brings the pixel back to the units of the block, in which the shapes are given: at a
            // scale of 2, u = 100 becomes x = 50.
            const double x = u / scale, y = v / scale;
            // The last case is a triangle with its tip at the middle of the upper edge: at y = 40
            // it takes x from 30 to 70, at y = 100 the full width.
            const bool inside = type == MASK_RECTANGLE ? true
                                : type == MASK_CIRCLE  ? std::hypot(x - 50, y - 50) <= 50
                                                       : y >= 2 * std::abs(x - 50);
            if (!inside) continue;
            // Both corners are in bitmap pixels already, so u and v are added unscaled.
            const Rgba& a = pixels.at(static_cast<int>(first.x) + u, static_cast<int>(first.y) + v);
            const Rgba& b = pixels.at(static_cast<int>(second.x) + u, static_cast<int>(second.y) + v);
            sum += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
            ++count;
        }
    }
    // The mean runs over the pixels inside the shape and their three channels: a steady difference
    // of 30 in red alone comes to 10.
    return sum / count / 3;
}

// Runs the game in a GameFixture and finds pieces by whether they fit the painting, so that a test
// need not know where they lie.
class ZideviZadedaTest : public GameFixture<Game> {
protected:
    ZideviZadedaTest() : GameFixture({.game = "ZideviZadeda"}) {}

    // Waits until picks are taken and every piece has come to rest, so that places can be compared
    // and taps do not chase a moving piece. The painting and the customer are not waited for.
    void waitForDeal() {
        driver.waitUntil([this] {
            if (!game.takesPicks()) return false;
            for (const Piece* piece : game.candidates()) {
                if (piece->isTweening()) return false;
            }
            return true;
        });
    }
    // Returns the first candidate whose fit is the one asked for; with several wrong pieces that
    // is the first of them. The answer holds for the current round, so it has to be fetched again
    // after each deal.
    const Piece& pieceWhere(bool isRight) const {
        for (const Piece* piece : game.candidates()) {
            if ((piece->missingBlock() == game.photo().missingBlock()) == isRight) return *piece;
        }
        // Reached when no candidate fits the request, an empty list included.
        throw std::logic_error("no such piece");
    }
    const Piece& right() const { return pieceWhere(true); }
    const Piece& wrong() const { return pieceWhere(false); }
};

// Each of the nine is 450 square, and no two of its sixteen blocks look alike through any of the shapes.
TEST_F(ZideviZadedaTest, EveryBlockOfEveryPaintingCanBeToldFromTheOthersInEveryShape) {
    // About 3 percent of the full scale of 255.
    constexpr double LEAST_DIFFERENCE = 8;
    const std::vector<Texture> photos = textures("photo_");
    ASSERT_EQ(photos.size(), 9U);
    for (const Texture& photo : photos) {
        ASSERT_EQ(photo.size(), (Size{PHOTO_SIZE, PHOTO_SIZE}));
        // Bitmap pixels to one unit of the painting: 450 units stored in 900 pixels give 2.
        const double scale = photo.pixels().width / photo.width();
        const Pixels& pixels = photo.bitmap()->pixels();
        // The painting may lie anywhere in its bitmap, so the origin of its region is added. That
        // origin is in pixels already; only the block's corner is scaled.
        const auto corner = [&](int block) { return photo.pixels().origin() + blockCorner(block) * scale; };
        // No difference can be greater, so the first pair takes its place.
        double least = 255;
        for (int type = 0; type < MASK_COUNT; ++type) {
            for (int first = 0; first < BLOCK_COUNT; ++first) {
                // Starting after first takes each pair once, 120 for each shape, and never
                // compares a block with itself, which would give 0.
                for (int second = first + 1; second < BLOCK_COUNT; ++second) {
                    least = std::min(least, difference(pixels, corner(first), corner(second), type, scale));
                }
            }
        }
        EXPECT_GT(least, LEAST_DIFFERENCE) << "a painting of " << photo.pixels().x << " " << photo.pixels().y;
    }
}

TEST_F(ZideviZadedaTest, TheFirstLevelOffersTwoPiecesWithTheRightOneOnTheRight) {
    player->startPlay();
    waitForDeal();
    ASSERT_EQ(game.candidates().size(), 2U);
    // candidateBlocks puts the fitting block first, yet here its piece is the last of the
    // candidates: the two orders must not be mixed up.
    EXPECT_EQ(game.candidates().back()->missingBlock(), game.photo().missingBlock());
    EXPECT_GT(right().x(), wrong().x());
}

TEST_F(ZideviZadedaTest, AWrongPieceEndsTheRoundAtTheSameLevelAndTheScoreStaysAtZero) {
    player->startPlay();
    waitForDeal();
    // Both pointers are kept only to be compared with the next round's; nothing is read through
    // them once the round is over.
    const PhotoFrame* first = &game.photo();
    const Customer* customer = game.customer();
    driver.tap(wrong());
    EXPECT_FALSE(game.takesPicks());
    // A second tap in the same round must change nothing: were it taken, the right piece could
    // raise the level and the score checked below.
    driver.tap(right());
    driver.waitForText("-5", 5s);
    // The five points are shown as lost, but a score of 0 has nothing to give and does not go
    // below zero.
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(activity.level(), 1);
    waitForDeal();
    EXPECT_NE(&game.photo(), first);
    EXPECT_NE(game.customer(), customer);
    EXPECT_EQ(game.candidates().size(), 2U);
}

// Six customers come round in the order of the data file; a painting keeps its shape of hole, and its
// pieces are cut in that shape.
TEST_F(ZideviZadedaTest, RightPiecesRaiseTheLevelToEightPiecesAndTheCustomersComeRound) {
    player->startPlay();
    std::vector<std::string> customers;
    std::map<const PhotoFrame*, int> shapes;
    // Eight rounds go past both limits: the eighth would call for 9 pieces and is held at
    // NUM_CANDIDATES, and the seventh customer is the first one again.
    for (int round = 1; round <= 8; ++round) {
        waitForDeal();
        EXPECT_EQ(activity.level(), round);
        EXPECT_EQ(game.candidates().size(), static_cast<std::size_t>(std::min(round + 1, NUM_CANDIDATES)));
        customers.push_back(game.customer()->id());
        const int type = game.candidates().front()->type();
        for (const Piece* piece : game.candidates()) EXPECT_EQ(piece->type(), type);
        // try_emplace leaves an earlier entry alone, so a painting that returns is compared with
        // the shape it had when first seen.
        const auto [shape, isNew] = shapes.try_emplace(&game.photo(), type);
        EXPECT_EQ(shape->second, type);
        driver.tap(right());
        // Waiting for the level first keeps the next waitForDeal from being met by the pieces of
        // the round just played.
        driver.waitUntil([&] { return activity.level() == round + 1; }, 6s);
    }
    EXPECT_EQ(activity.score(), 8 * 20);
    EXPECT_THAT(customers,
                ElementsAre("raccon", "deer", "panda", "hippo", "monkey", "rabbit", "raccon", "deer"));
}

TEST_F(ZideviZadedaTest, ARoundCutShortByTheTimeLeavesNothingBehindInTheReplay) {
    player->startPlay();
    // Puts the tap so late in the play that the time runs out while its round is still under way.
    driver.wait(117.5s);
    waitForDeal();
    driver.tap(right());
    player->playToTheEnd();
    player->startPlay();
    waitForDeal();
    // The right piece tapped before the end is worth a level and 20 points; the replay must start
    // with neither, and with the two pieces of level 1.
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_EQ(game.candidates().size(), 2U);
}

// The painting hangs in the board's area, clear of the left edge and the dashboard, and a tapped piece still
// comes to rest exactly over its hole wherever the painting hangs.
TEST(ZideviZadedaLayout, ThePaintingHangsWholeBelowTheDashboardAndAPieceLandsOnItsHoleAtBothHeights) {
    inPlayAtEachHeight<Game>("ZideviZadeda", [](Driver& driver, Game& game, double height) {
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round << " at " << height);
            // Waits for the painting too, since its hole is measured on the stage and would move
            // along with it.
            driver.waitUntil([&game] {
                if (!game.takesPicks() || game.photo().isTweening()) return false;
                return std::ranges::none_of(game.candidates(),
                                            [](const Piece* piece) { return piece->isTweening(); });
            });
            const PhotoFrame& photo = game.photo();
            const Rect painting = photo.stageBounds();
            EXPECT_TRUE(boardArea().contains(painting)) << painting.x << ", " << painting.y << " to "
                                                        << painting.right() << ", " << painting.bottom();
            // Stage y grows downwards, so the painting may touch the desk's line but not hang
            // below it.
            EXPECT_LE(painting.bottom(), game.deskY());
            // maskPosition is the upper left corner of the hole within the painting; half a block
            // each way gives its middle. Stage coordinates make it comparable with the piece,
            // which may have another parent.
            const Point hole = photo.toStage(photo.maskPosition() + Point{BLOCK_SIZE / 2, BLOCK_SIZE / 2});
            // The hole and its cut edge lie within the block; with the right piece both go, and the painting
            // shows whole.
            const Rect block = Rect::around(hole, {BLOCK_SIZE, BLOCK_SIZE}).inflated(0.5);
            // What the frame draws over its picture and itself.
            const auto holeParts = [&photo] {
                // The children are read afresh on each call, so the same parts can be checked
                // before and after the tap. It relies on the picture and the frame being the first
                // two children.
                std::vector<const Node*> parts;
                for (const Ptr<Node>& part : photo.children() | std::views::drop(2))
                    parts.push_back(part.get());
                return parts;
            };
            // Without parts the loops below would pass with nothing checked.
            ASSERT_FALSE(holeParts().empty());
            for (const Node* part : holeParts()) {
                EXPECT_TRUE(part->visible());
                EXPECT_TRUE(block.contains(part->stageBounds()));
            }
            const Piece* right = nullptr;
            for (const Piece* piece : game.candidates()) {
                if (piece->missingBlock() == photo.missingBlock()) right = piece;
            }
            ASSERT_NE(right, nullptr);
            driver.tap(*right);
            // The piece is read as soon as it lands, while it still belongs to this round.
            driver.waitUntil([right] { return !right->isTweening(); }, 3s);
            // A position is relative to the parent, so the parent converts it. It is the middle of
            // the piece that is compared with the middle of the hole.
            const Point landed = right->parent()->toStage(right->position());
            EXPECT_NEAR(landed.x, hole.x, 0.5);
            EXPECT_NEAR(landed.y, hole.y, 0.5);
            // The piece hides on landing and the hole's parts go with it, so the whole painting is
            // what remains to be seen.
            EXPECT_FALSE(right->visible());
            for (const Node* part : holeParts()) EXPECT_FALSE(part->visible());
            driver.waitUntil([round] { return runningActivity().level() == round + 1; }, 6s);
        }
    });
}

class ZideviZadedaTutorialTest : public GameFixture<Game> {
protected:
    ZideviZadedaTutorialTest() : GameFixture({.game = "ZideviZadeda"}) {}
};

// While the museum is told of, only the desk shows: no customer and no painting, in the demo or beside it,
// until the round's own customer comes in with its painting.
TEST_F(ZideviZadedaTutorialTest, OnlyTheDeskShowsUntilTheRoundComesIn) {
    player->takeTutorial(1);
    const Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    // Keeps only visible nodes within the tutorial, so that those hidden or elsewhere on the stage
    // do not count. The list comes by value because it is thinned out in place.
    const auto shown = [&]<typename T>(std::vector<T*> found) {
        std::erase_if(found,
                      [&tutorial](const T* node) { return !tutorial.contains(*node) || !node->visible(); });
        return found;
    };
    // There is no customer until the round comes in, so a null pointer is a regular answer here.
    EXPECT_EQ(demo.customer(), nullptr);
    EXPECT_THAT(shown(driver.findAll<Customer>()), testing::IsEmpty());
    EXPECT_THAT(shown(driver.findAll<PhotoFrame>()), testing::IsEmpty());
    EXPECT_FALSE(demo.takesTouches());

    driver.waitUntil([&] { return tutorial.nextArrow().visible(); });
    driver.tap(tutorial.nextArrow());
    driver.waitUntil([&] { return demo.takesPicks(); });
    EXPECT_EQ(tutorial.scene(), 2);
    EXPECT_THAT(shown(driver.findAll<Customer>()), testing::ElementsAre(demo.customer()));
}

// The title hangs the first of the shuffled paintings in the first frame at its own size, in the middle from
// the top of the screen, with a hole cut in it, at either height.
TEST(ZideviZadedaTitle, TheDamagedPaintingHangsAtItsOwnSizeInTheMiddleFromTheTop) {
    inTitleAtEachHeight("ZideviZadeda", [&](Driver& driver, double) {
        const BaseTitle& title = *driver.find<BaseTitle>();
        std::vector<const PhotoFrame*> damaged;
        for (const PhotoFrame* frame : driver.findAll<PhotoFrame>()) {
            if (title.picture().contains(*frame) && frame->index() == 0) damaged.push_back(frame);
        }
        ASSERT_EQ(damaged.size(), 1u);
        const PhotoFrame& frame = *damaged.front();
        EXPECT_EQ(frame.parent(), &title.picture());
        EXPECT_DOUBLE_EQ(frame.scaleX(), 1);
        EXPECT_DOUBLE_EQ(frame.scaleY(), 1);
        // Rounded down to a whole unit: a frame 511 wide would hang at 384, not 384.5.
        EXPECT_DOUBLE_EQ(frame.x(), std::floor((1280 - frame.width()) / 2));
        EXPECT_DOUBLE_EQ(frame.y(), 0);
        EXPECT_GT(frame.width(), PHOTO_SIZE);
        EXPECT_NE(frame.maskPosition(), Point{});
    });
}

TEST_F(ZideviZadedaTutorialTest, AWrongPieceBringsTheNextCustomerAndOnlyARightOneLeadsOn) {
    player->takeTutorial(2);
    Game& demo = *driver.find<Game>();
    const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
    // Only the last candidate is watched, which relies on its coming to rest no earlier than the
    // others.
    const auto dealt = [&demo] { return demo.takesPicks() && !demo.candidates().back()->isTweening(); };
    driver.waitUntil(dealt);
    const std::string first = demo.customer()->id();
    for (const Piece* piece : demo.candidates()) {
        if (piece->missingBlock() != demo.photo().missingBlock()) driver.tap(*piece);
    }
    // The customer can be null between two rounds, so it is checked before its id is read.
    driver.waitUntil([&] { return demo.customer() && demo.customer()->id() != first; }, 6s);
    driver.waitUntil(dealt, 4s);
    EXPECT_EQ(tutorial.scene(), 2);
    EXPECT_FALSE(tutorial.nextArrow().visible());
    for (const Piece* piece : demo.candidates()) {
        if (piece->missingBlock() == demo.photo().missingBlock()) driver.tap(*piece);
    }
    driver.waitUntil([&] { return tutorial.nextArrow().visible(); }, 6s);
    // The arrow only offers the way on; the scene stays the same until it is tapped.
    EXPECT_EQ(tutorial.scene(), 2);
}

}  // namespace
}  // namespace velko::zidevizadeda
