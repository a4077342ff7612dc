/*
 * Plays FindTwins by taps and waits, and checks its timing, scoring, board layout and title
 * picture. The fixture starts play at once, so a test opens on level 1 with the cards still
 * showing; tests of later levels let the player play on until a covered board lies ready. Results
 * are read from the game's own table, board and score.
 */
#include "activity/memory/findtwins/Game.h"

#include "activity/GameFixture.h"
#include "activity/common/MatchPlayer.h"
#include "app/view/base/BaseTitle.h"

namespace velko::findtwins {
namespace {

class FindTwinsTest : public GameFixture<Game> {
protected:
    FindTwinsTest() : GameFixture({.game = "FindTwins"}) { player->startPlay(); }

    // Reaching the level is not enough: card 0 must also lie face down with its turn finished,
    // since taps on a board still being shown do not count.
    void reachCoveredBoard(int level) {
        player->playUntil([&] { return activity.level() == level; });
        driver.waitUntil([this] { return board.isFaceDown(0) && !table.card(0).isTweening(); });
    }
    void tap(int type, int twin) { driver.tap(table.card(cardsOfType(board, type).at(twin))); }

    const MatchTable& table = game.playground();
    const MatchBoard& board = table.board();
};

// The first two taps hit a true pair while the cards still show, and score nothing. The waits
// bracket each limit: 1.7 s and 2.5 s around the two seconds, 0.9 s and 1.4 s around the one. The
// wrong pair shows -5, yet the score stays at 0 instead of falling below it.
TEST_F(FindTwinsTest, CardsShowForTwoSecondsAndAWrongPairForOne) {
    tap(0, 0);
    tap(0, 1);
    driver.wait(1.7s);
    EXPECT_EQ(activity.score(), 0);
    EXPECT_FALSE(board.isFaceDown(0));
    driver.wait(0.8s);
    EXPECT_FALSE(table.card(0).facesViewer());

    tap(0, 0);
    tap(1, 0);
    const FlipCard& tried = table.card(cardsOfType(board, 0).front());
    driver.wait(0.9s);
    EXPECT_TRUE(driver.sees("-5"));
    EXPECT_EQ(activity.score(), 0);
    EXPECT_TRUE(tried.facesViewer());
    driver.wait(0.5s);
    EXPECT_FALSE(tried.facesViewer());
}

// Two wrong pairs are tapped without a wait, then the pair of type 2 is found while they may still
// lie open. Level 2 is entered with 20 points, so the score ends at 20 again.
TEST_F(FindTwinsTest, WrongCardsThatStillLieFaceUpDoNotClearTheBoard) {
    reachCoveredBoard(2);
    for (const int twin : {0, 1}) {
        tap(0, twin);
        tap(1, twin);
    }
    tap(2, 0);
    tap(2, 1);
    driver.wait(5s);
    EXPECT_EQ(activity.level(), 2);
    EXPECT_EQ(activity.score(), 20 - 5 - 5 + 10);
}

// The success sound rings as the board is cleared; the new level shows a second later, as its board is dealt.
TEST_F(FindTwinsTest, TheNextLevelShowsWithItsBoard) {
    DashboardWatch watch(driver);
    reachCoveredBoard(2);
    // Both moments are dereferenced next, so the test stops here if either is lacking.
    ASSERT_TRUE(watch.levelReached(2) && watch.firstShows("LEVEL  2"));
    EXPECT_NEAR((*watch.firstShows("LEVEL  2") - *watch.levelReached(2)).count(), 1, 0.04);
    EXPECT_THAT(watch.readsOf("LEVEL"), testing::ElementsAre("LEVEL  1", "LEVEL  2"));
}

// Level 1's box, for example, has its centre at 489 + 302 / 2 = 640 across and 185 + 414 / 2 = 392
// down, midway between the dashboard's edge at 64 and the foot at 720.
TEST_F(FindTwinsTest, BoardsWidenToSixColumnsAndLieCentredUnderTheDashboard) {
    for (const auto& [level, box] : std::map<int, Rect>{
             {1, {489, 185, 302, 414}}, {4, {247, 185, 785, 414}}, {6, {167, 185, 946, 414}}}) {
        reachCoveredBoard(level);
        EXPECT_EQ(Rect(table.position(), table.bounds().size()), box) << level;
    }
}

// The title deals a board like the last levels' at its size in play, six pairs face up in two rows, in the
// middle across and centred on the top quarter, so that the band veils its lower row.
TEST(FindTwinsTitle, SixPairsLieInTwoRowsAtTheirOwnSizeCentredOnTheTopQuarter) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "FindTwins", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        std::vector<const MatchTable*> tables;
        for (const MatchTable* table : driver.findAll<MatchTable>())
            if (picture.contains(*table)) tables.push_back(table);
        ASSERT_EQ(tables.size(), 1U) << height;
        const MatchTable& table = *tables.front();
        std::map<int, int> kinds;
        for (int card = 0; card < table.board().size(); ++card) {
            EXPECT_FALSE(table.board().isFaceDown(card)) << height << " card " << card;
            ++kinds[table.board().type(card)];
        }
        EXPECT_THAT(kinds,
                    testing::ElementsAre(testing::Pair(0, 2), testing::Pair(1, 2), testing::Pair(2, 2),
                                         testing::Pair(3, 2), testing::Pair(4, 2), testing::Pair(5, 2)))
            << height;
        EXPECT_DOUBLE_EQ(table.scaleX(), 1) << height;
        const Size size = table.bounds().size();
        // At height 720 the quarter is 180 and the top (180 - 414) / 2 = -117; at 960 they are 240
        // and -87.
        EXPECT_EQ(Rect(table.parent()->toStage(table.position()), size),
                  Rect(167, std::floor((std::floor(height / 4) - 414) / 2), 946, 414))
            << height;
    }
}

}  // namespace
}  // namespace velko::findtwins
