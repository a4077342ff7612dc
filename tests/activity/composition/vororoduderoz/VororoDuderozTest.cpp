/*
 * Checks a game of clearing stacked tiles in pairs, from its bare rules up to its screens. The
 * first tests work on Layout and Floors alone: how tiles are dealt, which are free and when no
 * pair is left. The next ones play through the driver, tapping tiles on the board and reading the
 * score, the seconds and the level results that the fixture collects. The last ones look at what
 * is drawn: the board's margins, the title's stack and the colours of the shop behind the tiles.
 */
#include "activity/composition/vororoduderoz/Game.h"

#include <map>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"

namespace velko::vororoduderoz {
namespace {

// Added to waits on Board::ANIM_TIME so that the checks fall just past its end; one and a half of
// it, 0.05 s, is the tolerance on when a level ends.
constexpr Seconds FRAME = 1s / 30.0;

// Starts the game for each test and keeps every LEVEL_COMPLETE with the engine time at which it
// came, so that a test can measure the delay since a tap.
class VororoDuderozTest : public GameFixture<Game> {
protected:
    VororoDuderozTest() : GameFixture({.game = "VororoDuderoz"}) {
        _results = game.listen(LEVEL_COMPLETE, [this](const LevelResult& level) {
            results.push_back({engineTime(), level.result});
        });
    }
    // The listener captures this and writes to results, so it is cancelled before the members are
    // destroyed.
    ~VororoDuderozTest() override { _results.cancel(); }

    Board& board() const { return game.board(); }
    void tapTile(int tile) { driver.tap(board().toStage(board().centerOf(tile))); }
    /// Two free tiles, of one picture or not.
    std::pair<int, int> freePair(bool alike) const {
        // Only free tiles are considered, so both tiles returned can be picked at once, in either
        // order.
        const std::vector<int> free = board().floors().selectable();
        for (const int a : free) {
            for (const int b : free) {
                // Comparing the match with alike serves both cases: true asks for equal types,
                // false for different ones. A tile always matches itself, hence the a != b.
                if (a != b && (board().floors().tile(a).type == board().floors().tile(b).type) == alike)
                    return {a, b};
            }
        }
        throw DriveError("no such pair");
    }

    std::vector<std::pair<Seconds, Result>> results;

private:
    Task _results;
};

TEST_F(VororoDuderozTest, TheLayoutsHoldTheirTilesFloorByFloorAndEveryDealClearsInTheOrderItWasTaken) {
    // The floors add up to 16, 28, 72 and 144 tiles, each a multiple of four, as the check on the
    // kinds below needs.
    const std::vector<std::vector<int>> perFloor{{15, 1}, {23, 4, 1}, {51, 16, 4, 1}, {87, 36, 16, 4, 1}};
    const std::vector<XmlNode> levels = layouts();
    ASSERT_EQ(levels.size(), perFloor.size());
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const Layout layout = Layout::parse(levels[n]);
        std::vector<int> counts(layout.floors, 0);
        // A tile on a floor beyond the layout's own count makes at() throw instead of writing
        // outside the vector.
        for (const Tile& tile : layout.tiles) ++counts.at(tile.floor);
        EXPECT_EQ(counts, perFloor[n]) << "layout " << n + 1;

        for (int deal = 0; deal < 30; ++deal) {
            // Each round deals on its own copy, so the parsed layout stays unchanged for the next
            // one.
            Layout dealt = layout;
            std::vector<std::pair<int, int>> pairs = Floors::deal(dealt);
            std::map<int, int> tilesOfKind;
            for (const Tile& tile : dealt.tiles) ++tilesOfKind[tile.type];
            // Four tiles of each kind: the first layout's 16 tiles must show exactly 4 kinds.
            ASSERT_EQ(static_cast<int>(tilesOfKind.size()), static_cast<int>(dealt.tiles.size()) / 4);
            for (const auto& [kind, tiles] : tilesOfKind) ASSERT_EQ(tiles, 4) << "kind " << kind;

            Floors floors(dealt);
            // The list is played from its last pair to its first. Both tiles must be free before
            // either is removed, so a pair whose one tile blocks the other fails here.
            for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
                ASSERT_TRUE(floors.isSelectable(pair->first) && floors.isSelectable(pair->second));
                ASSERT_EQ(dealt.tiles[pair->first].type, dealt.tiles[pair->second].type);
                floors.remove(pair->first);
                floors.remove(pair->second);
            }
            ASSERT_TRUE(floors.empty()) << "layout " << n + 1;
        }
    }
}

TEST_F(VororoDuderozTest, ATileIsFreeWhenNothingLiesOnItAndOneSideIsOpen) {
    Layout layout = Layout::parse(layouts().front());
    // Finds a tile by floor and middle. Comparing doubles exactly works because whole and half
    // cells have exact binary values.
    const auto index = [&layout](int floor, double row, double col) {
        for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
            const Tile& tile = layout.tiles[i];
            if (tile.floor == floor && tile.midRow == row && tile.midCol == col) return static_cast<int>(i);
        }
        throw DriveError("no such tile");
    };
    Floors floors(layout);
    std::vector<int> free;
    for (const auto& [floor, row, col] : std::vector<std::tuple<int, double, double>>{
             {0, 1.5, 0}, {0, 0, 0}, {0, 0, 3}, {0, 3, 0}, {0, 3, 3}, {0, 1.5, 4}, {1, 1.5, 1.5}}) {
        free.push_back(index(floor, row, col));
    }
    // The list above is in order of position, while selectable() is expected to give ascending
    // indices.
    std::ranges::sort(free);
    EXPECT_EQ(floors.selectable(), free);

    // The tile over two cells at the left closes (1,1) and (2,1), half a row off, but not (0,0).
    floors.remove(index(1, 1.5, 1.5));
    EXPECT_FALSE(floors.isSelectable(index(0, 1, 1))) << "closed on the left, and by (1,2) on the right";
    EXPECT_FALSE(floors.isSelectable(index(0, 2, 1)));
    floors.remove(index(0, 1.5, 0));
    // One open side is enough: (1,2) still stands on the right, yet removing the single tile at
    // row 1.5 frees the tiles in both rows.
    EXPECT_TRUE(floors.isSelectable(index(0, 1, 1)));
    EXPECT_TRUE(floors.isSelectable(index(0, 2, 1)));
}

TEST_F(VororoDuderozTest, TwoTilesOfOnePictureOneOnTheOtherAreADeadEnd) {
    Layout layout;
    layout.floors = 2;
    // Two of one picture stacked, and two of another side by side with the lower of the first: only the
    // top one and the right one are free.
    layout.tiles = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 2}, {0, 0, 2, 2}};
    // Tile 0 lies under tile 1, and tile 2 is shut in between 0 and 3. The free tiles, 1 and 3,
    // have types 1 and 2, so there is no pair.
    EXPECT_EQ(Floors(layout).selectable(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(Floors(layout).hasPair());
    // Now both free tiles have type 1, which makes a pair without moving anything.
    layout.tiles[3].type = 1;
    EXPECT_TRUE(Floors(layout).hasPair());
}

TEST_F(VororoDuderozTest, AMismatchCostsTwoPointsAndAPairTenAndTheLastPairEndsTheLevel) {
    player->startPlay();
    driver.waitUntil([this] { return board().takesTouches(); });
    const auto [a, b] = freePair(false);
    tapTile(a);
    tapTile(a);
    EXPECT_EQ(board().selected(), std::nullopt) << "the picked tile, tapped again, is put back";
    tapTile(a);
    tapTile(b);
    EXPECT_EQ(activity.score(), 0) << "a mismatch at 0 leaves 0";
    // The score was read straight after the second tap; the selection and the touches are checked
    // only once the animation has had its time.
    driver.wait(Board::ANIM_TIME + FRAME);
    EXPECT_EQ(board().selected(), std::nullopt);
    EXPECT_TRUE(board().takesTouches());

    Seconds lastTap{};
    while (!board().floors().empty()) {
        driver.waitUntil([this] { return board().takesTouches(); });
        // clearingOrder counts the budget down through the reference, so each search needs a fresh
        // one. It also returns an empty order when the budget runs out, which would stop the test
        // below.
        int budget = 100000;
        const std::vector<std::pair<int, int>> order = clearingOrder(board().floors(), budget);
        ASSERT_FALSE(order.empty());
        // Only the first pair of the order is played; the next round searches again from the
        // floors as they then stand.
        tapTile(order.front().first);
        tapTile(order.front().second);
        // Taken before the wait and overwritten each round, so after the loop it holds the time of
        // the last pair's second tap.
        lastTap = engineTime();
        driver.wait(Board::ANIM_TIME + FRAME);
    }
    // The first layout's 16 tiles make 8 pairs, and the mismatch at the start took nothing from a
    // score of 0.
    EXPECT_EQ(activity.score(), 8 * 10);
    driver.waitUntil([this] { return !results.empty(); });
    EXPECT_NEAR((results.front().first - lastTap).count(), 0.9, FRAME.count() * 1.5);
    EXPECT_EQ(results.front().second, SUCCESS);
    // Read before the bonus is checked: with 20 seconds left, the score must go from 80 to 100.
    const int left = activity.remainedTime();
    driver.wait(0.1s);
    EXPECT_EQ(activity.score(), 80 + left);
    EXPECT_FALSE(game.takesTouches());
    EXPECT_EQ(activity.state(), BaseActivity::State::levelOut);
}

TEST_F(VororoDuderozTest, ATimeOutEndsTheLevelWithNoBonusAndTheNextFollows) {
    player->startPlay();
    // Nothing is tapped while the clock runs down, so any points found at the end could only come
    // from a bonus.
    driver.waitUntil([this] { return activity.remainedTime() == 0; }, 35s);
    EXPECT_FALSE(game.takesTouches());
    player->playUntil([this] { return activity.level() == 2 && board().takesTouches(); });
    EXPECT_EQ(activity.level(), 2);
    // The second layout's floors, 23 + 4 + 1, show that the level moved on although the first
    // stack was never cleared.
    EXPECT_EQ(board().floors().size(), 28);
    EXPECT_EQ(activity.score(), 0);
}

// Layout 3, thirteen columns wide, shrinks; it and every other keeps clear of the edges and the dashboard.
TEST(VororoDuderozLayout, EveryBoardKeepsAMarginFromTheEdgesAndTheDashboardAtBothHeights) {
    inPlayAtEachHeight<Game>("VororoDuderoz", [](Driver&, Game& game, double height) {
        for (int level = 1; level <= 3; ++level) {
            // Each level is laid out directly, without playing through the ones before it.
            game.prepare(level);
            const Rect board = game.board().stageBounds();
            EXPECT_TRUE(boardArea(8).contains(board))
                << "level " << level << " at " << height << ": " << board.x << ", " << board.y << " to "
                << board.right() << ", " << board.bottom();
        }
    });
}

// The title deals the largest stack, which no level plays, on a board as wide as the screen whose middle
// stands at the middle of the strip's lower edge, at either height.
TEST(VororoDuderozTitle, TheLargestStackSpansTheScreenCentredOnTheStripsEdge) {
    // The fourth layout's floors together: 87 + 36 + 16 + 4 + 1.
    constexpr int TITLE_TILES = 144;
    inTitleAtEachHeight("VororoDuderoz", [&](Driver& driver, double height) {
        const BaseTitle& title = *driver.find<BaseTitle>();
        std::vector<const Board*> boards;
        for (const Board* board : driver.findAll<Board>()) {
            // Counts only boards inside the title's picture, so one elsewhere on the stage cannot
            // stand in for it.
            if (title.picture().contains(*board)) boards.push_back(board);
        }
        ASSERT_EQ(boards.size(), 1u);
        const Board& board = *boards.front();
        EXPECT_EQ(board.floors().size(), TITLE_TILES);
        EXPECT_FALSE(board.takesTouches());
        EXPECT_DOUBLE_EQ(board.scaleX(), 1280 / board.frameSize().width);
        // The height is scaled by the width's factor too, so the tiles keep their proportions; a
        // frame 640 wide would be doubled both ways.
        EXPECT_DOUBLE_EQ(board.scaleY(), 1280 / board.frameSize().width);
        // With the pivot in the middle of the frame, x and y below give the place of the board's
        // middle; at a height of 720 that is (640, 180).
        EXPECT_DOUBLE_EQ(board.pivot().x, board.frameSize().width / 2);
        EXPECT_DOUBLE_EQ(board.pivot().y, board.frameSize().height / 2);
        EXPECT_DOUBLE_EQ(board.x(), 640);
        EXPECT_DOUBLE_EQ(board.y(), std::floor(height / 4));
    });
}

// The child matches tiles by their sweets: the shop's wall and shelves above the counter, which both screens
// show round the stack, hold no patch of the honey pot's deep amber, where a pot on a shelf would be taken
// for a tile. A honey pot there shows some 500 such points; a teapot's gilt trim shows a few dozen.
TEST(VororoDuderozShop, TheShelvesAboveTheCounterHoldNothingOfTheHoneyPotsAmber) {
    constexpr int HONEY_POT = 11;
    constexpr double NEAR_HUE = 8;
    constexpr int TINTED = 135;
    constexpr int TRIM = 120;
    Driver driver({.game = "VororoDuderoz"});
    std::map<std::array<int, 3>, int> count;
    forEachSolidPixel(textures("item_").at(HONEY_POT), 255, [&count](const std::array<int, 3>& rgb) {
        const auto [low, high] = std::ranges::minmax(rgb);
        // The spread between the strongest and weakest channel leaves out greys and pale colours,
        // whose hue says little.
        if (high - low >= TINTED) ++count[rgb];
    });
    // The reference hue is that of the single commonest tinted colour, not an average, which could
    // fall on a hue the pot does not have.
    const double honey =
        hueOf(std::ranges::max_element(count, {}, [](const auto& c) { return c.second; })->first);
    const Texture shop = texture("bg");
    int alike = 0;
    // Every second pixel each way is sampled, so one point stands for about four pixels and TRIM
    // counts points, not pixels.
    for (double y = 80; y < 660; y += 2) {
        for (double x = 1; x < shop.width(); x += 2) {
            const Shade shade = shadeAt(shop, {x, y});
            const std::array<int, 3> rgb{static_cast<int>(shade.color >> 16 & 0xFF),
                                         static_cast<int>(shade.color >> 8 & 0xFF),
                                         static_cast<int>(shade.color & 0xFF)};
            const auto [low, high] = std::ranges::minmax(rgb);
            // Hue runs in a circle, so the shorter way round counts: 355 and 2 are 353 apart one
            // way but 7 the other, which is near.
            const double apart = std::abs(hueOf(rgb) - honey);
            // The condition adds 1 or 0; a point must be as strongly tinted as the pot's counted
            // pixels as well as near in hue.
            alike += high - low >= TINTED && std::min(apart, 360 - apart) < NEAR_HUE;
        }
    }
    EXPECT_LT(alike, TRIM) << "hue " << honey;
}

}  // namespace
}  // namespace velko::vororoduderoz
