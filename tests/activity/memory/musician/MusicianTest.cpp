/*
 * Plays Musician through simulated drags and checks its song sequences, scoring, jumps and title
 * cast. The fixture starts a play before each test's body; a test then waits until nextColumnX
 * gives a column, drags the raccoon, and reads the score and the stage once the jump has had time
 * to be judged. The deck, tutorial and title tests do without the fixture, and the last two build
 * a Driver of their own.
 */
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseTitle.h"

namespace velko::musician {
namespace {

TEST(MusicianSongs, SequencesGrowWithTheLevelAndNeverRepeatASongOrHoldTheFrog) {
    // Pairs of level and number of songs, taken on both sides of each step: level 2 has 2 songs
    // and level 3 has 3, level 5 has 3 and level 6 has 4, level 9 has 4 and level 10 has 5.
    const std::vector<std::pair<int, int>> lengths{{1, 2}, {2, 2}, {3, 3},  {5, 3},
                                                   {6, 4}, {9, 4}, {10, 5}, {14, 5}};
    for (const auto& [level, songs] : lengths) EXPECT_EQ(Game::songsAt(level), songs) << level;
    Random random(3);
    SongDeck deck(random);
    // One deck serves all 200 draws, so a repeat that comes only from what earlier draws left
    // behind would show as well. Song 0 is the frog, hence the range from 1 to 7.
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> sequence = deck.draw(5);
        EXPECT_EQ(std::set<int>(sequence.begin(), sequence.end()).size(), 5u);
        for (const int song : sequence) {
            EXPECT_GE(song, 1);
            EXPECT_LE(song, 7);
        }
    }
}

class MusicianTest : public GameFixture<Game> {
protected:
    MusicianTest() : GameFixture({.game = "Musician"}) { player->startPlay(); }

    const PlayGround& stage() const { return game.playground(); }
    void waitForTurn() {
        // A column is given only while the stage takes touches and a song is still due, so a drag
        // made right after this counts.
        driver.waitUntil([this] { return nextColumnX(game).has_value(); });
    }
    /// Drags the raccoon by so much and lets go.
    void jumpAfterDragging(double dx) {
        // The drag holds the middle of his drawn box, which need not be his x, so only the
        // distance dx is applied to it.
        const Point grip = stage().avatar().stageBounds().center();
        driver.drag(0.3s, {grip, {grip.x + dx, grip.y}});
    }
    // The drag is relative, so his x is taken off the column's middle: for column 3 that is 3.5 *
    // 96 = 336, and from x 240 he is dragged by 96.
    void jumpUnder(int col) { jumpAfterDragging((col + 0.5) * PlayGround::TILE_SIZE - stage().avatar().x()); }
    int emptyColumn() const {
        // The scan has no end of its own and counts on some column being without a singer.
        int col = 0;
        while (stage().singerOn(col)) ++col;
        return col;
    }
};

TEST_F(MusicianTest, TheSequenceIsSungBeforeTheRaccoonMayMoveAndAWonLevelPaysPerSongAndFifty) {
    driver.wait(0.9s);
    EXPECT_FALSE(stage().takesTouches());
    driver.wait(0.1s + 2s);
    waitForTurn();
    EXPECT_EQ(stage().problems().size(), 2u);
    player->playUntil([this] { return activity.level() == 2; });
    // Two songs at 5 points each and 50 for the level make 60.
    EXPECT_EQ(activity.score(), 2 * 5 + 50);
}

TEST_F(MusicianTest, AnEmptyColumnCostsFiveAndTheSameSongIsStillExpected) {
    waitForTurn();
    // The songs of a sequence differ, so finding this one still current after the jump shows that
    // currProblem has not moved on.
    const int expected = stage().problems().front();
    jumpUnder(emptyColumn());
    driver.wait(1.1s);
    EXPECT_EQ(activity.score(), 0) << "the score does not fall below 0";
    EXPECT_TRUE(stage().takesTouches());
    EXPECT_EQ(stage().problems().at(stage().currProblem()), expected);
}

TEST_F(MusicianTest, AWrongAnimalFailsTheLevelWhichComesBackWithANewSequence) {
    waitForTurn();
    const std::vector<int> before = stage().problems();
    jumpUnder(stage().singer(0).col());  // the frog is never in a sequence
    driver.wait(1.1s);
    // By now the jump is judged and the stage stays closed, whereas after an empty column it takes
    // touches again within the same 1.1s.
    EXPECT_FALSE(stage().takesTouches());
    driver.wait(1.5s);
    EXPECT_EQ(activity.level(), 1);
    EXPECT_EQ(stage().currProblem(), 0);
    waitForTurn();
    EXPECT_EQ(stage().problems().size(), 2u);
}

// The raccoon can be dragged no further than the screen's edges, so every jump is judged under a column.
TEST_F(MusicianTest, ARaccoonDraggedPastAnEdgeStopsThereAndJumpsUnderTheEndColumn) {
    // Both pulls are longer than the screen's width of 1280, so he meets an edge wherever he
    // starts.
    for (const double dx : {-2000.0, 3000.0}) {
        waitForTurn();
        jumpAfterDragging(dx);
        EXPECT_GE(stage().avatar().x(), 0);
        EXPECT_LT(stage().avatar().x(), 1280);
        const int score = activity.score();
        driver.wait(1.1s);
        EXPECT_EQ(activity.score(), std::max(0, score - 5)) << "an end column is empty";
        EXPECT_EQ(activity.level(), 1);
    }
}

// A play that ends in the middle of a jump leaves the raccoon in the air; Replay sets him on the floor.
TEST_F(MusicianTest, AReplayAfterATimeOutInMidJumpStartsOnTheFloor) {
    const double floor = PlayGround::TILE_SIZE * stage().avatarRow();
    driver.waitUntil([this] { return activity.remainedTime() == 1 && nextColumnX(game); }, 130s);
    // This wait and the drag of 0.3s put the take-off about 0.7s after the wait for the last
    // second ends; the 0.5s that follow carry the clock past the end while he is still in the air.
    driver.wait(0.4s);
    jumpUnder(emptyColumn());
    driver.wait(0.5s);
    ASSERT_LT(stage().avatar().y(), floor - 1) << "the time ran out in mid-air";
    ASSERT_TRUE(stage().avatar().isJumping());
    player->playToTheEnd();
    player->startPlay();
    driver.wait(0.1s);
    EXPECT_EQ(stage().avatar().y(), floor);
    EXPECT_FALSE(stage().avatar().isJumping());
}

// The demo is a Game inside the tutorial, so the drag is worked out from the demo's stage, while
// the score is read from the running activity and must stay 0.
TEST(MusicianTutorial, AWrongAnimalDealsTheDemoANewSequenceAndScoresNothing) {
    Driver driver({.game = "Musician"});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    player->takeTutorial(2);
    auto* tutorial = driver.find<Tutorial<Game>>();
    ASSERT_NE(tutorial, nullptr);
    const Game& demo = tutorial->demo();
    driver.waitUntil([&] { return nextColumnX(demo).has_value(); });
    const PlayGround& stage = demo.playground();
    const Point grip = stage.avatar().stageBounds().center();
    driver.drag(0.3s, {grip, {grip.x + (stage.singer(0).col() + 0.5) * 96 - stage.avatar().x(), grip.y}});
    driver.wait(1.6s);
    EXPECT_EQ(stage.currProblem(), 0);
    EXPECT_EQ(tutorial->scene(), 2);
    // This passes only when the demo takes touches again, so it also shows that the demo goes on
    // after the failure.
    driver.waitUntil([&] { return nextColumnX(demo).has_value(); });
    EXPECT_EQ(runningActivity().score(), 0);
}

// The title's conductor and its eight singers, in order, stand at their size in play on the band's edge, a
// column apart, idling.
TEST(MusicianTitle, TheConductorAndTheEightSingersStandInOrderOnTheBandsEdge) {
    for (const double height : {720.0, 960.0}) {
        Driver driver({.game = "Musician", .size = {1280, height}});
        const Node& picture = driver.find<BaseTitle>()->picture();
        const double line = height / 4;
        std::vector<const Avatar*> conductors;
        // The search is not limited to the title's picture, so what lies outside it is dropped
        // here.
        for (const Avatar* avatar : driver.findAll<Avatar>())
            if (picture.contains(*avatar)) conductors.push_back(avatar);
        ASSERT_EQ(conductors.size(), 1U) << height;
        std::vector<const Performer*> cast{conductors.front()};
        std::vector<const Singer*> singers;
        for (const Singer* singer : driver.findAll<Singer>())
            if (picture.contains(*singer)) singers.push_back(singer);
        ASSERT_EQ(singers.size(), 8U) << height;
        // The order in which they are found does not matter: once sorted, each type must equal its
        // index, so each of the eight kinds is there once.
        std::ranges::sort(singers, {}, &Singer::type);
        for (int type = 0; type < 8; ++type) EXPECT_EQ(singers[type]->type(), type) << height;
        cast.insert(cast.end(), singers.begin(), singers.end());
        for (std::size_t i = 0; i < cast.size(); ++i) {
            const Performer& performer = *cast[i];
            // The conductor stands at 64 and the first singer, i = 1, at 128 * 2 + 64 = 320, which
            // leaves the column at 192 empty; the eighth stands at 1216.
            const double x = i == 0 ? 64 : 128 * (static_cast<double>(i) + 1) + 64;
            EXPECT_DOUBLE_EQ(performer.scaleX(), 1) << height << " " << i;
            EXPECT_EQ(performer.parent()->toStage(performer.position()), Point(x, line))
                << height << " " << i;
            EXPECT_TRUE(performer.idleClip().visible() && performer.idleClip().playing() &&
                        !performer.isJumping())
                << height << " " << i;
        }
    }
}

}  // namespace
}  // namespace velko::musician
