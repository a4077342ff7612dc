#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Player.h"
#include "activity/Colours.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseTitle.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Pixels.h"

namespace velko::captureandturn {
namespace {

// Where the tall screen leaves the table bare above and below the board, the things of an evening's game lie
// there, on the baize between the board and the dashboard or the screen's foot, under everything else of the
// play and out of reach of touches; the short screen has no room for them.
TEST(CaptureAndTurnPlay, ATallScreenLaysTheTablesThingsAboveAndBelowTheBoard) {
    inPlayAtEachHeight<Game>("CaptureAndTurn", [](Driver& /*driver*/, Game& game, double height) {
        const auto lying = [&game](const char* name) -> const Image* {
            for (const auto& child : game.children()) {
                const auto* image = dynamic_cast<const Image*>(child.get());
                if (image != nullptr && image->texture() == texture(name)) return image;
            }
            return nullptr;
        };
        const Image* near = lying("table_things");
        const Image* far = lying("table_things_far");
        if (height < 960) {
            EXPECT_EQ(near, nullptr);
            EXPECT_EQ(far, nullptr);
            return;
        }
        ASSERT_NE(near, nullptr);
        ASSERT_NE(far, nullptr);
        const Rect board = game.playground().stageBounds();
        for (const Image* things : {near, far}) {
            EXPECT_FALSE(things->takesTouches());
            const Rect at = things->stageBounds();
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.right(), 1280);
            EXPECT_FALSE(at.intersects(board));
        }
        EXPECT_GT(near->stageBounds().y, board.bottom());
        EXPECT_LE(near->stageBounds().bottom(), height);
        EXPECT_LT(far->stageBounds().bottom(), board.y);
        EXPECT_GT(far->stageBounds().y, BaseDashBoard::BOARD_HEIGHT);
        // Both lie under the board, the bowls and the signs.
        EXPECT_TRUE(game.children()[0].get() == far || game.children()[0].get() == near);
        EXPECT_TRUE(game.children()[1].get() == far || game.children()[1].get() == near);
    });
}

// Nothing on the table looks like a stone that has left the bowls: no round black or white patch of about a
// stone's size lies loose on the baize among the things round the board, which keep theirs, much smaller, in
// the set's box and on its lid.
TEST(CaptureAndTurnPlay, TheTablesThingsHoldNoLooseStone) {
    /// The radius, in design units, that a patch keeps a stone's colour to over its whole width: a stone on
    /// the board measures 56 across, those in the box 24.
    constexpr double INNER = 15;
    /// The ring round it, where a stone dropped on the table leaves the baize showing through the picture.
    constexpr double OUTER = 30;
    inPlayAtEachHeight<Game>("CaptureAndTurn", [](Driver& /*driver*/, Game& game, double height) {
        if (height < 960) return;
        int pictures = 0;
        for (const auto& child : game.children()) {
            const auto* image = dynamic_cast<const Image*>(child.get());
            if (image == nullptr || (image->texture() != texture("table_things") &&
                                     image->texture() != texture("table_things_far")))
                continue;
            ++pictures;
            const Texture& picture = image->texture();
            const Pixels& pixels = picture.bitmap()->pixels();
            const Rect area = picture.pixels();
            const double scale = area.width / picture.width();
            const auto pixelAt = [&](Point at) {
                if (at.x < 0 || at.y < 0 || at.x >= picture.width() || at.y >= picture.height())
                    return Rgba{};
                return pixels.at(static_cast<int>(area.x + at.x * scale),
                                 static_cast<int>(area.y + at.y * scale));
            };
            // Black or white as a stone is, and drawn solid.
            const auto stoneColoured = [&](Point at) {
                const Rgba pixel = pixelAt(at);
                if (pixel.alpha < 200) return false;
                const auto [low, high] = std::ranges::minmax(ownRgb(pixel));
                return high - low < 24 && (high < 0x80 || low > 0xC0);
            };
            const auto onRing = [](Point centre, double radius, int each) {
                return Point{centre.x + radius * std::cos(each * M_PI / 8),
                             centre.y + radius * std::sin(each * M_PI / 8)};
            };
            for (double y = INNER; y < picture.height() - INNER; y += 2) {
                for (double x = INNER; x < picture.width() - INNER; x += 2) {
                    const Point centre{x, y};
                    if (!stoneColoured(centre)) continue;
                    int inside = 0;
                    int bare = 0;
                    for (int each = 0; each < 16; ++each) {
                        inside += stoneColoured(onRing(centre, INNER, each));
                        inside += stoneColoured(onRing(centre, INNER / 2, each));
                        bare += pixelAt(onRing(centre, OUTER, each)).alpha < 128;
                    }
                    const bool loose = inside >= 28 && bare >= 12;
                    EXPECT_FALSE(loose)
                        << "a loose stone in the " << (picture == texture("table_things") ? "near" : "far")
                        << " things at " << x << " " << y;
                    if (loose) return;
                }
            }
        }
        EXPECT_EQ(pictures, 2);
    });
}

TEST(CaptureAndTurnBoard, AStoneTurnsEveryRunItClosesAndOnlyThose) {
    Board board;
    board.setUp();
    // (6, 3) closes the computer's (7, 4)? No: it lies on no line with it. (9, 3) closes (8, 3).
    EXPECT_TRUE(board.chains({6, 3}, PLAYER_TILE).empty());
    const std::vector<Cell> turned = board.chains({9, 3}, PLAYER_TILE);
    ASSERT_EQ(turned.size(), 1U);
    EXPECT_EQ(turned[0], (Cell{8, 3}));
    // Runs in two lines at once, left before up.
    Board two;
    two.put({0, 0}, PLAYER_TILE);
    two.put({1, 0}, ENEMY_TILE);
    two.put({2, 2}, PLAYER_TILE);
    two.put({2, 1}, ENEMY_TILE);
    two.put({3, 0}, ENEMY_TILE);
    const std::vector<Cell> both = two.chains({2, 0}, PLAYER_TILE);
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[0], (Cell{1, 0}));
    EXPECT_EQ(both[1], (Cell{2, 1}));
    // A run that ends on the edge turns nothing.
    EXPECT_TRUE(two.chains({4, 0}, PLAYER_TILE).empty());
}

TEST(CaptureAndTurnBoard, TheComputerTakesACornerThenABorderThenChance) {
    Random random(3);
    EXPECT_EQ(Board::enemyChoice({{4, 4}, {15, 7}, {0, 3}}, random), (Cell{15, 7}));
    EXPECT_EQ(Board::enemyChoice({{4, 4}, {5, 0}, {0, 3}}, random), (Cell{5, 0}));
    const Cell chance = Board::enemyChoice({{4, 4}, {5, 5}}, random);
    EXPECT_TRUE(chance == (Cell{4, 4}) || chance == (Cell{5, 5}));
}

// The scripted player against the computer's own choice, move for move as the game takes turns, on draws of
// chance among which one once held it to a draw: it wins every game.
TEST(CaptureAndTurnPlayer, BeatsTheComputerWhateverItsChanceMovesAre) {
    for (std::uint64_t seed = 31; seed <= 33; ++seed) {
        Random random(seed);
        Board board;
        board.setUp();
        int side = PLAYER_TILE;
        for (int passes = 0; passes < 2 && board.count(PLAYER_TILE) > 0 && board.count(ENEMY_TILE) > 0;) {
            const std::vector<Cell> moves = board.candidates(side);
            if (moves.empty()) {
                ++passes;
            } else {
                passes = 0;
                board.play(
                    side == PLAYER_TILE ? Strategist::choose(board) : Board::enemyChoice(moves, random),
                    side);
            }
            side = -side;
        }
        EXPECT_GT(board.count(PLAYER_TILE), board.count(ENEMY_TILE)) << "seed " << seed;
    }
}

class CaptureAndTurnTest : public GameFixture<Game> {
protected:
    CaptureAndTurnTest() : GameFixture({.game = "CaptureAndTurn"}) {
        player->startPlay();
        driver.waitUntil([this] { return game.playground().takesTouches(); });
    }
};

TEST_F(CaptureAndTurnTest, ARefusedTapKeepsTheTurnAndALegalOneBringsTheComputersReply) {
    driver.tap(game.playground().cellCentre({0, 0}));
    driver.tap(game.playground().cellCentre({7, 3}));
    EXPECT_TRUE(game.isPlayersTurn());
    EXPECT_TRUE(game.playground().takesTouches());
    EXPECT_TRUE(driver.sees("나  2"));
    driver.tap(game.playground().cellCentre({9, 3}));
    EXPECT_EQ(game.playerScore(), 4);
    // No second move until the computer has answered.
    driver.tap(game.playground().cellCentre({9, 4}));
    EXPECT_EQ(game.board().at({9, 4}), EMPTY_TILE);
    driver.waitUntil([this] { return game.isThinking(); }, 2s);
    driver.waitUntil([this] { return game.isPlayersTurn() && game.playground().takesTouches(); }, 5s);
    EXPECT_EQ(game.playerScore() + game.enemyScore(), 6);
}

// The title's board has cells of 64 across the whole width and down to the band's top or past it, a blue
// or a red stone at its own size in the middle of every cell.
TEST(CaptureAndTurnTitle, ABoardOfSixtyFourUnitCellsAcrossTheStripHoldsAStoneInEveryCell) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "CaptureAndTurn", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const int rows = static_cast<int>(std::ceil(height / 4 / 64));
        std::vector<const Image*> boards;
        std::map<std::pair<int, int>, int> stones;
        for (const Image* image : driver.findAll<Image>()) {
            if (!picture.contains(*image)) continue;
            if (image->texture() == texture("tile_board")) boards.push_back(image);
            if (image->texture() != texture("ball_blue") && image->texture() != texture("ball_red")) continue;
            const Rect drawn = image->stageBounds();
            EXPECT_EQ(drawn.size(), image->texture().size()) << height;
            const Point middle = drawn.center();
            const int col = static_cast<int>(std::floor(middle.x / 64));
            const int row = static_cast<int>(std::floor(middle.y / 64));
            EXPECT_EQ(middle, (Point{64.0 * col + 32, 64.0 * row + 32})) << height;
            ++stones[{col, row}];
        }
        ASSERT_EQ(boards.size(), 1U) << height;
        EXPECT_EQ(boards.front()->stageBounds(), (Rect{0, 0, 20 * 64, rows * 64.0})) << height;
        EXPECT_EQ(std::ssize(stones), 20 * rows) << height;
        for (const auto& [cell, count] : stones) {
            EXPECT_TRUE(cell.first >= 0 && cell.first < 20 && cell.second >= 0 && cell.second < rows)
                << height;
            EXPECT_EQ(count, 1) << height << ": cell " << cell.first << ", " << cell.second;
        }
    }
}

}  // namespace
}  // namespace velko::captureandturn
