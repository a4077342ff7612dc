/*
 * Checks the puzzle of seeds in a row, first its rules without a screen and then whole boards
 * played through the driver. createProblem draws a problem, solutions lists the rows that satisfy
 * it, judge marks a given row holder by holder, and sentences puts the rules into Korean. The
 * screen tests ask solutions for a right or a wrong row, carry the packets to the holders and
 * press Submit. A row lists the seed kinds by holder from the left, counted from 0, with a planted
 * seed in its place. Packets must come to rest before their places are read.
 */
#include <algorithm>
#include <set>

#include "Player.h"
#include "activity/GameFixture.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::gardenerdilemma {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// These are indices into SEEDS, which the tests of the wording need by name.
constexpr int APPLE = 0, BROCCOLI = 1, CARROT = 2, CHERRY = 3, LEMON = 5, WATERMELON = 8;

/// The seeds of a problem as drawn, A first.
std::vector<int> drawn(const Problem& problem) {
    // The candidates leave a planted seed out. It is the problem's seed A, so it goes back in
    // front: planted 0 with candidates 1, 2, 3 gives 0, 1, 2, 3.
    std::vector<int> seeds = problem.candidates;
    if (problem.planted) seeds.insert(seeds.begin(), *problem.planted);
    return seeds;
}

/// Rows written with the letters of the seeds A to D, which are the kinds 0 to 3.
std::vector<std::vector<int>> rows(std::initializer_list<std::string_view> letters) {
    std::vector<std::vector<int>> all;
    for (const std::string_view row : letters) {
        std::vector<int> seeds;
        // The index in the row is the holder and the value is the seed, so "BAC" becomes {1, 0,
        // 2}: B in holder 0, A in holder 1.
        for (const char letter : row) seeds.push_back(letter - 'A');
        all.push_back(seeds);
    }
    return all;
}

TEST(GardenerDilemmaRules, DrawsDifferentSeedsNoneInItsOwnPlaceAndAlwaysASolvableProblem) {
    std::set<int> secondPositions;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        // One generator runs on through all the levels of a seed, so a failure at a later level
        // repeats only if the earlier levels are drawn first.
        Random random(seed);
        for (int level = 1; level <= NO_LEVELS; ++level) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", level " + std::to_string(level));
            const Problem problem = createProblem(level, random);
            const std::vector<int> seeds = drawn(problem);
            ASSERT_EQ(std::ssize(seeds), level <= 2 ? 3 : 4);
            EXPECT_EQ(std::set(seeds.begin(), seeds.end()).size(), seeds.size());
            // The seed drawn at place i must not be kind i: kind 0 may not come first, nor kind 1
            // second.
            for (int i = 0; i < std::ssize(seeds); ++i) EXPECT_NE(seeds[i], i);
            EXPECT_FALSE(solutions(problem).empty());
            if (level >= 4) {
                ASSERT_TRUE(problem.planted);
                const auto& rule = std::get<Conditional>(problem.criteria.front());
                // The side follows from the kind of seed A: an even number gives RIGHT, an odd one
                // LEFT.
                EXPECT_EQ(rule.side, rule.a % 2 == 0 ? RIGHT : LEFT);
                // Level 4 plants A at an end, holder 0 for LEFT and 3 for RIGHT. From level 5 on
                // it stands one further in, at 1 or 2.
                const int expected = level == 4 ? (rule.side == LEFT ? 0 : 3) : (rule.side == LEFT ? 1 : 2);
                EXPECT_EQ(problem.plantedHolder, expected);
                EXPECT_EQ(problem.candidates.size(), 3);
            }
            if (level == 2) {
                const auto& relation = std::get<Relation>(problem.criteria[0]);
                const auto& position = std::get<Position>(problem.criteria[1]);
                // Two neighbours among three places always take up the middle one, so the third
                // seed stands at an end. A rule that puts it in the middle could not be met, and
                // one that keeps it out would say nothing.
                if (relation.direction == NEXT) {
                    EXPECT_NE(position.p, 1);
                }
                secondPositions.insert(position.p);
            }
        }
    }
    // Over the 400 seeds the position rule must name each of the three places, the middle one
    // included.
    EXPECT_EQ(secondPositions, (std::set{0, 1, 2}));
}

TEST(GardenerDilemmaRules, TheIfThenLevelsPassExactlyTheRowsOfTheirComparisons) {
    struct Case {
        int level, side;
        std::vector<std::vector<int>> passing;
    };
    const std::vector<Case> cases{
        {4, LEFT, rows({"ABCD", "ABDC", "ADBC"})}, {4, RIGHT, rows({"CBDA", "CDBA", "DCBA"})},
        {5, LEFT, rows({"CABD", "CADB"})},         {5, RIGHT, rows({"BDAC", "DBAC"})},
        {6, LEFT, rows({"DABC", "DACB"})},         {6, RIGHT, rows({"BCAD", "CBAD"})},
        {8, LEFT, rows({"DABC", "DACB"})},
    };
    // Worked for level 4, LEFT: A is planted in holder 0 and so stands left of B, and C must then
    // stand right of B. Of the six orders of B, C and D this leaves BCD, BDC and DBC, which are
    // the three rows listed.
    for (const auto& [level, side, passing] : cases) {
        SCOPED_TRACE("level " + std::to_string(level) + (side == LEFT ? " left" : " right"));
        // The holder repeats the planting that the drawing test expects, because the passing rows
        // depend on where A stands.
        const int holder = level == 4 ? (side == LEFT ? 0 : 3) : (side == LEFT ? 1 : 2);
        const Problem problem{.level = level,
                              .candidates = {1, 2, 3},
                              .criteria = {Conditional{0, 1, 2, 3, side}},
                              .planted = 0,
                              .plantedHolder = holder};
        // The solutions come as full rows with the planted seed included, and their order does not
        // matter here.
        EXPECT_THAT(solutions(problem), UnorderedElementsAreArray(passing));
        // Level 5 tests C alone, and so marks C's holder alone.
        const Verdict verdict = judge(problem, passing.front());
        // A mark is empty for a holder whose seed was not tested, so counting those with a value
        // tells how many seeds the level's rule compares.
        EXPECT_EQ(std::ranges::count_if(verdict.marks, [](auto mark) { return mark.has_value(); }),
                  level == 4   ? 2
                  : level == 5 ? 1
                               : 3);
    }
    const Problem six{.level = 6,
                      .candidates = {1, 2, 3},
                      .criteria = {Conditional{0, 1, 2, 3, LEFT}},
                      .planted = 0,
                      .plantedHolder = 1};
    // In BADC, C stands right of both A and D, but A is not left of B. The row is still wrong, so
    // the if-part is a comparison that must pass too.
    EXPECT_FALSE(judge(six, rows({"BADC"}).front()).right);
}

TEST(GardenerDilemmaRules, ALaterRuleIsTestedAndMarkedOnlyAfterTheFirstPasses) {
    const Problem second{
        .level = 2, .candidates = {0, 1, 2}, .criteria = {Relation{0, 1, LEFT}, Position{2, 2, true}}};
    struct Case {
        std::string_view row;
        bool right;
        std::vector<std::optional<bool>> marks;
    };
    // The marks go by holder, not by seed. In BAC the first rule fails, so C stays unmarked
    // although it is in its right place. In ACB the first rule passes and C, in the middle, is
    // marked wrong.
    for (const auto& [row, right, marks] : std::vector<Case>{
             {"BAC", false, {false, false, std::nullopt}},
             {"ABC", true, {true, true, true}},
             {"ACB", false, {true, false, true}},
             {"CAB", false, {false, true, true}},
         }) {
        SCOPED_TRACE(std::string(row));
        const Verdict verdict = judge(second, rows({row}).front());
        EXPECT_EQ(verdict.right, right);
        EXPECT_EQ(verdict.marks, marks);
    }

    const Problem third{
        .level = 3, .candidates = {0, 1, 2, 3}, .criteria = {Relation{0, 1, NEXT}, Relation{2, 3, RIGHT}}};
    // C parts A from B, so their holders 0 and 2 are marked wrong, while C and D wait untested.
    EXPECT_EQ(judge(third, rows({"ACBD"}).front()).marks,
              (std::vector<std::optional<bool>>{false, std::nullopt, false, std::nullopt}));
    // A and B are neighbours in both rows, so the second rule alone decides: C is right of D in
    // DCAB and left of it in CDAB.
    EXPECT_TRUE(judge(third, rows({"DCAB"}).front()).right);
    EXPECT_FALSE(judge(third, rows({"CDAB"}).front()).right);
    const Problem notThere{
        .level = 2, .candidates = {0, 1, 2}, .criteria = {Relation{0, 1, RIGHT}, Position{2, 0, false}}};
    // The false in the position rule turns it round: C may stand anywhere but in holder 0. A is
    // right of B in both rows, so only C's place tells them apart.
    EXPECT_TRUE(judge(notThere, rows({"BCA"}).front()).right);
    EXPECT_FALSE(judge(notThere, rows({"CBA"}).front()).right);
}

TEST(GardenerDilemmaRules, ParticlesFollowTheLastSyllableOfEachName) {
    for (int seed = 0; seed < NO_SEEDS; ++seed) {
        const std::string_view name = SEEDS[seed].name;
        // Korean particles take one form after a final consonant and another after a vowel. Of the
        // nine names, these three end in a consonant.
        const bool consonant = seed == CARROT || seed == LEMON || seed == WATERMELON;
        EXPECT_EQ(getPostPosition1(name), consonant ? "은 " : "는 ") << name;
        EXPECT_EQ(getPostPosition2(name), consonant ? "이 " : "가 ") << name;
        EXPECT_EQ(getPostPosition3(name), consonant ? "이나 " : "나 ") << name;
    }
}

TEST(GardenerDilemmaRules, SentencesNameTheSeedsWithTheirParticles) {
    const Problem relations{.level = 3,
                            .criteria = {Relation{APPLE, CARROT, LEFT}, Relation{CARROT, APPLE, RIGHT},
                                         Relation{WATERMELON, BROCCOLI, NEXT}, Position{LEMON, 0, false},
                                         Position{CHERRY, 2, true}}};
    // Places are counted from 0 in the rules and from 1 in the sentences, so place 0 reads as the
    // 1st and place 2 as the 3rd.
    EXPECT_THAT(sentences(relations),
                ElementsAre("사과는 당근의 왼쪽에 있어야 한다.", "당근은 사과의 오른쪽에 있어야 한다.",
                            "수박은 브로콜리의 옆에 있어야 한다.", "레몬은 1번째 위치에 있어선 안된다.",
                            "버찌는 3번째 위치에 있어야 한다."));
    // The same four seeds go into each level's wording, so the sentences differ by level and side
    // alone. The fourth seed, the lemon, appears only from level 6 on.
    const auto ifThen = [](int level, int side) {
        return sentences({.level = level, .criteria = {Conditional{CARROT, APPLE, CHERRY, LEMON, side}}})
            .front();
    };
    EXPECT_EQ(ifThen(4, LEFT), "만약 당근이 사과의 왼쪽에 있다면, 버찌는 사과의 오른쪽에 있어야 한다.");
    EXPECT_EQ(ifThen(4, RIGHT), "만약 당근이 사과의 오른쪽에 있다면, 버찌는 사과의 왼쪽에 있어야 한다.");
    EXPECT_EQ(ifThen(5, LEFT),
              "만약 당근이나 사과가 3번째 위치에 있다면, 버찌는 반드시 4번 위치에 있어야 한다. \n"
              "당근은 버찌의 오른쪽에 있어야 한다.");
    // RIGHT mirrors the places as well as the directions: the 3rd and 4th of the LEFT sentence
    // become the 2nd and 1st.
    EXPECT_EQ(ifThen(5, RIGHT),
              "만약 당근이나 사과가 2번째 위치에 있다면, 버찌는 반드시 1번 위치에 있어야 한다. \n"
              "당근은 버찌의 왼쪽에 있어야 한다.");
    EXPECT_EQ(ifThen(6, LEFT),
              "만약 당근이 사과의 왼쪽에 있다면, 당근은 버찌의 왼쪽에 있어야 한다.\n버찌는 레몬의 오른쪽에 "
              "있어야 한다.");
    EXPECT_EQ(ifThen(7, RIGHT),
              "만약 당근이 사과의 오른쪽에 있다면, 당근은 버찌의 오른쪽에 있어야 한다.\n버찌는 레몬의 왼쪽에 "
              "있어야 한다.");
}

// Plays GardenerDilemma through the driver, with helpers that find a right or wrong row for the
// board shown and carry it out packet by packet.
class GardenerDilemmaTest : public GameFixture<Game> {
protected:
    GardenerDilemmaTest() : GameFixture({.game = "GardenerDilemma"}) {}

    // It takes the driver and the game as arguments because the tutorial's demo is a second Game
    // beside the fixture's own.
    static void waitForBoard(Driver& hands, const Game& board) {
        hands.waitUntil([&board] {
            // All the conditions are needed together: a board may already be there while its
            // packets still move or before it takes touches.
            return board.isPlaying() && board.boardTakesTouches() && !board.holders().empty() &&
                   !board.isMoving() && board.takesTouches();
        });
    }
    void waitForBoard() { waitForBoard(driver, game); }
    void carryAndRest(const SeedBag& bag, const SeedHolder& holder) {
        carry(driver, bag, holder);
        // A packet goes on moving after it is let go, and the holders' seeds and the packets'
        // places are read only once it rests.
        driver.waitUntil([this] { return !game.isMoving(); });
    }
    const SeedBag& bagOf(int seed) const {
        // The first star follows the iterator and the second the pointer that it finds. The seed
        // must be one of the board's packets, as a failed search would be dereferenced too.
        return **std::ranges::find(game.seedBags(), seed, &SeedBag::seed);
    }
    /// Fills the holders with a row and presses Submit.
    void answer(const std::vector<int>& row) {
        for (int i = 0; i < std::ssize(row); ++i) {
            // A planted seed stands in the row but has no packet to carry, so its holder is passed
            // over.
            if (game.holders()[i]->placeable()) carryAndRest(bagOf(row[i]), *game.holders()[i]);
        }
        // Submit is enabled only with every holder filled, so the row must cover them all.
        driver.tap(game.submitButton());
    }
    std::vector<int> rightRow() const { return solutions(game.problem()).front(); }
    std::vector<int> wrongRow() const {
        // The candidates leave out a planted seed, so this suits the boards without one, which are
        // those the tests use it on.
        std::vector<int> row = game.problem().candidates;
        // Sorting starts the permutations at the first one, from which the loop steps on until a
        // row is not among the solutions. At least one order must be wrong for it to end.
        std::ranges::sort(row);
        const auto right = solutions(game.problem());
        while (std::ranges::find(right, row) != right.end()) std::ranges::next_permutation(row);
        return row;
    }
    // A slot is given in the shelf's own coordinates and must be turned into the stage's to be
    // compared with a packet's place.
    Point slotOnStage(int slot) const { return game.shelf().container().toStage(Shelf::slot(slot)); }
};

TEST_F(GardenerDilemmaTest, TheSeedPicturesAreTheNineKindsInNameOrder) {
    std::vector<std::string> pictures;
    for (int seed = 0; seed < NO_SEEDS; ++seed) pictures.push_back(seedPicture(seed));
    // A seed's number thus serves as its place among the sorted pictures as well as in SEEDS.
    EXPECT_EQ(assets().textureNames("item_"), pictures);
}

TEST_F(GardenerDilemmaTest, EveryBoardDealsItsBagsOutOfTheirDrawnOrderAndStartsWithSubmitOff) {
    player->startPlay();
    for (int board = 0; board < 4; ++board) {
        waitForBoard();
        const std::vector<int>& drawnOrder = game.problem().candidates;
        ASSERT_EQ(game.seedBags().size(), drawnOrder.size());
        for (int slot = 0; slot < std::ssize(drawnOrder); ++slot) {
            // No slot may hold the packet drawn for it, so the bench does not give away the drawn
            // order.
            EXPECT_NE(game.seedBags()[slot]->seed(), drawnOrder[slot]);
            EXPECT_LT(distance(game.seedBags()[slot]->toStage(), slotOnStage(slot)), 1e-6);
        }
        EXPECT_FALSE(game.submitButton().enabled());
        // A wrong row brings a fresh board of the same level, so all four boards are dealt at
        // level 1.
        answer(wrongRow());
        driver.wait(0.5s);
    }
    EXPECT_EQ(activity.level(), 1);
}

TEST_F(GardenerDilemmaTest, APacketGoesToTheLeftHolderItTouchesAndPushesOutTheOneThere) {
    player->startPlay();
    waitForBoard();
    const SeedHolder& first = *game.holders()[0];
    const SeedHolder& second = *game.holders()[1];
    const SeedBag& x = *game.seedBags()[2];
    const SeedBag& y = *game.seedBags()[0];
    // Between two boards, overlapping both.
    driver.drag(0.3s, {x.stageBounds().center(), (seatOf(first) + seatOf(second)) / 2});
    driver.waitUntil([this] { return !game.isMoving(); });
    EXPECT_EQ(first.seed(), x.seed());
    EXPECT_FALSE(second.seed());

    carryAndRest(y, first);
    EXPECT_EQ(first.seed(), y.seed());
    // The packet at index 1 has not been touched, so its parent is the bench that the pushed-out
    // packet must return to.
    EXPECT_EQ(x.parent(), game.seedBags()[1]->parent());  // on the bench
    EXPECT_LT(distance(x.toStage(), slotOnStage(2)), 1e-6);

    // Back onto the holder that it came from.
    driver.sounds();
    carryAndRest(y, first);
    EXPECT_EQ(first.seed(), y.seed());
    // A packet that lands on a holder ends with space_beep_1, even on its own one; one that is
    // sent home ends with space_beep_3.
    EXPECT_THAT(driver.sounds(), ElementsAre("waterdrip", "space_beep_1"));
}

TEST_F(GardenerDilemmaTest, SubmitIsOnOnlyWhileEveryHolderHoldsASeed) {
    player->startPlay();
    waitForBoard();
    // Submit is checked before each of the three packets is placed, that is with none, one and two
    // holders filled.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(game.submitButton().enabled());
        carryAndRest(*game.seedBags()[i], *game.holders()[i]);
    }
    EXPECT_TRUE(game.submitButton().enabled());
    // Lifted out of the full row and let go over the sky: it goes home, and Submit goes off.
    const SeedBag& bag = *game.seedBags()[1];
    // Reading the sounds here clears away those of the three packets placed before, so that the
    // next reading holds this drag's alone.
    driver.sounds();
    driver.drag(0.3s, {bag.stageBounds().center(), {640, 90}});
    driver.waitUntil([this] { return !game.isMoving(); });
    EXPECT_THAT(driver.sounds(), ElementsAre("waterdrip", "space_beep_3"));
    EXPECT_LT(distance(bag.toStage(), slotOnStage(1)), 1e-6);
    EXPECT_FALSE(game.holders()[1]->seed());
    EXPECT_FALSE(game.submitButton().enabled());
}

TEST_F(GardenerDilemmaTest, ARightRowPaysTenALevelAndTheDashboardTurnsOverWithTheNextBoard) {
    player->startPlay();
    waitForBoard();
    answer(rightRow());
    driver.wait(0.1s);
    // A level pays ten times its number: 10 for the first, and 20 more for the second makes the 30
    // below.
    EXPECT_EQ(activity.score(), 10);
    EXPECT_FALSE(game.boardTakesTouches());
    // Level 1 tests A and B only, and marks their holders alone.
    EXPECT_EQ(
        std::ranges::count_if(game.holders(), [](const auto& holder) { return holder->isCorrect() == true; }),
        2);
    // An untested holder has an empty mark, which equals neither true nor false, so the third
    // holder is in neither count.
    EXPECT_EQ(std::ranges::count_if(game.holders(),
                                    [](const auto& holder) { return holder->isCorrect() == false; }),
              0);
    // The score changes at once, but the next level is prepared only about two seconds later.
    EXPECT_EQ(game.preparedLevel(), 1);
    driver.wait(2s);
    EXPECT_EQ(game.preparedLevel(), 2);
    waitForBoard();
    EXPECT_EQ(game.problem().level, 2);
    EXPECT_FALSE(game.submitButton().enabled());

    answer(rightRow());
    driver.wait(0.1s);
    EXPECT_EQ(activity.score(), 30);
    // Wrong rows cost five, but never below nothing, and bring a new board of the same level.
    std::vector<int> scores;
    for (int wrong = 0; wrong < 8; ++wrong) {
        waitForBoard();
        answer(wrongRow());
        driver.wait(0.1s);
        scores.push_back(activity.score());
    }
    // From 30, six wrong rows take the score down to 0, and the last two leave it there.
    EXPECT_EQ(scores, (std::vector{25, 20, 15, 10, 5, 0, 0, 0}));
    EXPECT_EQ(activity.level(), 3);
}

// The curtain comes with the last right row; the seconds count and float up a second later, but the
// dashboard's score stays at the row's.
TEST_F(GardenerDilemmaTest, TheLastRightRowAddsTheSecondsLeftUnderTheCurtainAndEndsThePlay) {
    player->startPlay();
    // The player solves all the earlier levels itself, and the test takes over on the last board.
    player->playUntil([this] { return game.problem().level == NO_LEVELS && game.boardTakesTouches(); });
    waitForBoard();
    const int before = activity.score();
    const DashboardWatch dashboard(driver);
    answer(rightRow());
    EXPECT_EQ(activity.state(), BaseActivity::State::wait) << "the curtain at once";
    const int left = activity.remainedTime();
    EXPECT_GT(left, 0);
    // The last level pays 80, ten times eight, and the seconds left are added in the same moment,
    // before they are shown.
    EXPECT_EQ(activity.score(), before + 80 + left);
    const Seconds answered = engineTime();
    driver.waitForText("+" + std::to_string(left));
    // The score already holds the seconds, while the floating number that tells of them comes one
    // second after the answer.
    EXPECT_NEAR((engineTime() - answered).count(), 1, 0.1);
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    EXPECT_THAT(recordedScores(), ElementsAre(before + 80 + left));
    const std::vector<std::string> scores = dashboard.readsOf("SCORE");
    ASSERT_FALSE(scores.empty());
    // The space before the number keeps a longer one with the same last digits from passing.
    EXPECT_TRUE(scores.back().ends_with(" " + std::to_string(before + 80))) << scores.back();
}

TEST_F(GardenerDilemmaTest, TheTimeRunningOutBeforeTheNextBoardEndsThePlayThere) {
    player->startPlay();
    waitForBoard();
    const std::vector<int> row = rightRow();
    // All but the last holder are filled beforehand, so that only one carry and the press remain
    // for the final two seconds.
    for (int i = 0; i + 1 < std::ssize(row); ++i) carryAndRest(bagOf(row[i]), *game.holders()[i]);
    // The row must be handed in so late that the time ends before the next board would be
    // prepared.
    driver.waitUntil([this] { return activity.remainedTime() <= 2; }, 200s);
    carryAndRest(bagOf(row.back()), *game.holders().back());
    driver.tap(game.submitButton());
    const Problem* shown = &game.problem();
    const int level = shown->level;
    driver.waitUntil([this] { return activity.state() == BaseActivity::State::gameOver; });
    // The level was copied before the wait, so this shows that no board of the next level has
    // replaced the solved one.
    EXPECT_EQ(game.problem().level, level);
    EXPECT_FALSE(game.boardTakesTouches());
    EXPECT_FALSE(game.takesTouches());
    // The row's ten points still count, and nothing is added for time, as none is left.
    EXPECT_THAT(recordedScores(), ElementsAre(10));
}

TEST_F(GardenerDilemmaTest, TheTutorialTriesAFirstLevelAndThenPlantsASeedThatStaysPut) {
    player->takeTutorial(2);
    auto& tutorial = *driver.find<BaseInstruction>();
    const Game& demo = dynamic_cast<const Game&>(tutorial.demo());
    waitForBoard(driver, demo);
    ASSERT_EQ(demo.problem().level, 4);
    // The planted holder differs with the problem's side, so it is looked up and not fixed.
    const SeedHolder& planted = *demo.holders()[demo.problem().plantedHolder];
    EXPECT_FALSE(planted.placeable());
    EXPECT_EQ(planted.seed(), demo.problem().planted);

    // A packet let go on the planted stake goes home, and nothing in the row changes.
    const SeedBag& bag = *demo.seedBags()[0];
    const Point home = bag.toStage();
    driver.sounds();
    carry(driver, bag, planted);
    driver.waitUntil([&demo] { return !demo.isMoving(); });
    EXPECT_THAT(driver.sounds(), ElementsAre("waterdrip", "space_beep_3"));
    EXPECT_LT(distance(bag.toStage(), home), 1e-6);
    EXPECT_EQ(planted.seed(), demo.problem().planted);

    // A wrong row brings another board of level 4, and the demo never scores.
    std::vector<int> row = demo.problem().candidates;
    std::ranges::sort(row);
    std::vector<int> full;
    const auto right = solutions(demo.problem());
    // Each order of the candidates is completed with the planted seed before it is compared, since
    // the solutions are full rows. With the LEFT problem of level 4 from the table above, ABCD and
    // ABDC are right and ACBD is the first wrong one. The loop also ends when no further order is
    // found.
    do {
        full = row;
        full.insert(full.begin() + demo.problem().plantedHolder, *demo.problem().planted);
    } while (std::ranges::find(right, full) != right.end() && std::ranges::next_permutation(row).found);
    for (int i = 0; i < std::ssize(full); ++i) {
        const SeedHolder& holder = *demo.holders()[i];
        // The planted seed is in its holder already and has no packet among the seed bags to
        // search for.
        if (!holder.placeable()) continue;
        carry(driver, **std::ranges::find(demo.seedBags(), full[i], &SeedBag::seed), holder);
        driver.waitUntil([&demo] { return !demo.isMoving(); });
    }
    const Problem before = demo.problem();
    driver.tap(demo.submitButton());
    driver.wait(0.1s);
    EXPECT_FALSE(demo.boardTakesTouches());
    // The demo deals again without leaving scene 2, so the tutorial goes on only after a right
    // row.
    waitForBoard(driver, demo);
    EXPECT_EQ(demo.problem().level, 4);
    EXPECT_EQ(tutorial.scene(), 2);
    EXPECT_EQ(activity.score(), 0);
}

// The tutorial's board stands at three quarters, centred across, and raised by 64 from the middle of the
// screen.
TEST(GardenerDilemmaTutorial, TheDemoStandsAtThreeQuartersCentredAndRaisedFromTheMiddle) {
    inTutorialAtEachHeight("GardenerDilemma", 1,
                           [&](Driver&, const BaseInstruction& tutorial, double height) {
                               const Node& demo = tutorial.demo();
                               EXPECT_DOUBLE_EQ(demo.scaleX(), 0.75);
                               EXPECT_DOUBLE_EQ(demo.scaleY(), 0.75);
                               // The position is rounded down to whole units: a demo 961 wide
                               // would stand at 159, not 159.5.
                               EXPECT_NEAR(demo.x(), std::floor((1280 - demo.width()) / 2), 1e-6);
                               EXPECT_NEAR(demo.y(), std::floor((height - demo.height()) / 2 - 64), 1e-6);
                           });
}

}  // namespace
}  // namespace velko::gardenerdilemma
