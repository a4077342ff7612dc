/*
 * Checks how Programme settles a five-day week from a start date, which days it opens, and which
 * badges a play earns. Most tests set the clock and build the week with buildAt, then feed plays
 * through enter, which writes each to the database before handing it to the week. Building again
 * at a later time drops what the week held in memory and reads the stored plays back, and several
 * tests turn on that difference. The last test does the same over bare Stores with two accounts.
 */
#include "app/model/Programme.h"

#include <gmock/gmock.h>

#include "app/HomeFixture.h"
#include "app/ResourceManager.h"
#include "app/Stores.h"
#include "app/controller/SQLController.h"

namespace velko {
namespace {

using testing::ElementsAre;

// Days count from 0, so this is the fifth. Its games are not in the curriculum but are picked from
// the first four days.
constexpr int LAST_DAY = 4;
// Just too low to count when played: completeFirstDays gives one game a 10, and its day is still
// completed.
constexpr int NO_STAR = 9;
constexpr int GOOD = 90;
/// Of every stand-in game.
constexpr int FULL = 100;

/// Works the rules alone, with plays that are written straight into the database.
class ProgrammeTest : public HomeFixture {
protected:
    void SetUp() override {
        start();
        _driver->network().online = false;
        // 2 March 2026 is a Monday. The two weeks share no game, so a game's number tells which
        // week it came from.
        enrol("20260302", {"1,2,3,4,5,6,7,8", "9,10,11,12,13,14,15,16"});
    }

    // Each string is one week of eight games: the first four for days 0 and 2, the last four for
    // days 1 and 3.
    static void enrol(const std::string& startDate, const std::vector<std::string>& weeks) {
        ResourceManager::getInstance().editUser([&](User& user) {
            user.startDate = startDate;
            user.curriculum.list = weeks;
        });
    }

    // The clock is set first because the week is settled from the present time as it is built.
    void buildAt(const std::string& time) {
        _driver->setNow(parseLocalTime(time));
        _week.emplace(ResourceManager::getInstance(), SQLController::instance());
    }

    /// Returns the type letters of the badges that the play earns.
    std::string enter(int day, int slot, int score) {
        // Steps first, so that plays entered one after another do not share a time.
        _driver->step();
        const Workday& workday = _week->workday(day);
        const PlayRecord record{.calendarDate = getDateString(workday.calendarDate),
                                .playTime = wallTime(),
                                .gameNo = workday.games.at(slot).no(),
                                .score = score,
                                .fullscore = FULLSCORE,
                                .index = slot};
        SQLController::instance().Put_GameData(record);
        std::string letters;
        for (const BadgeRecord& badge : _week->enterPlay(day, record)) letters += letterOf(badge.type);
        return letters;
    }

    /// `scores` are those of the week's eight games.
    void completeFirstDays(const std::array<int, 8>& scores = {90, 20, 90, 45, 30, 90, 10, 90}) {
        // Day 3, slot 2 takes scores[3 % 2 * 4 + 2], the seventh score. Each of the eight games is
        // thus played twice, on two different days.
        for (int day = 0; day < LAST_DAY; ++day) {
            for (int slot = 0; slot < 4; ++slot) enter(day, slot, scores[day % 2 * 4 + slot]);
        }
    }

    /// The days of the month, each followed by "*" if it is open.
    std::string calendar() const {
        std::string text;
        for (int day = 0; day <= LAST_DAY; ++day) {
            text +=
                getDateString(_week->workday(day).calendarDate).substr(6) + (_week->isOpen(day) ? "* " : " ");
        }
        return text;
    }
    std::string games(int day) const { return getWorkdayGameList(_week->workday(day)); }

    // Empty until buildAt has run; the helpers use it unchecked, so a test calls buildAt first.
    std::optional<Programme> _week;
};

TEST_F(ProgrammeTest, SettlesTheWeekFromTheStartDate) {
    // Weekends are skipped, and a start on one moves to Monday. On 18 March the third week is
    // running; with two weeks in the curriculum, it is period 1 again.
    const struct {
        const char *startDate, *now, *calendar;
        int period, currentDay;
    } cases[] = {
        {"20260302", "2026-03-03T00:00", "02* 03* 04 05 06 ", 1, 1},
        {"20260302", "2026-03-07T12:00", "02* 03* 04* 05* 06 ", 1, 3},  // the last day is not earned
        {"20260304", "2026-03-09T12:00", "04* 05* 06* 09* 10 ", 1, 3},  // from a Wednesday
        {"20260307", "2026-03-08T12:00", "09 10 11 12 13 ", 1, 0},      // from a Saturday
        {"20260302", "2026-03-09T00:00", "09* 10 11 12 13 ", 2, 0},     // the second week
        {"20260302", "2026-03-18T12:00", "16* 17* 18* 19 20 ", 1, 2},   // round again
        {"20260420", "2026-03-02T12:00", "20 21 22 23 24 ", 1, 0},      // not begun
        {"", "2026-03-05T12:00", "05* 06 09 10 11 ", 1, 0},             // unknown
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.startDate) + " at " + each.now);
        ResourceManager::getInstance().editUser([&](User& user) { user.startDate = each.startDate; });
        buildAt(each.now);
        EXPECT_EQ(calendar(), each.calendar);
        EXPECT_EQ(_week->currentDay(), each.currentDay);
        // Building the week also writes its period to the user, which is where this reads it.
        EXPECT_EQ(ResourceManager::getInstance().user().period, each.period);
        EXPECT_EQ(games(2), each.period == 1 ? "1,2,3,4" : "9,10,11,12");
        EXPECT_EQ(games(3), each.period == 1 ? "5,6,7,8" : "13,14,15,16");
    }
}

TEST_F(ProgrammeTest, TheThirdCountedPlayEarnsTheGameBadge) {
    buildAt("2026-03-02T10:00");
    std::vector<std::string> earned;
    // The 9 is passed over, so the fourth entry is the third counted play and earns the badge. The
    // fifth earns nothing more.
    for (const int score : {GOOD, NO_STAR, GOOD, GOOD, GOOD}) earned.push_back(enter(0, 0, score));
    EXPECT_THAT(earned, ElementsAre("", "", "", "a", ""));

    // Plays without a star count once they have been read back.
    enter(0, 1, NO_STAR);
    enter(0, 1, NO_STAR);
    EXPECT_TRUE(_week->workday(0).games[1].scores().empty());
    // The week held neither starless play, but the database has both. Read back, they are two
    // counted plays, so the next good one is the third. Progress is 1 for the first game alone: a
    // game without a star does not add to it.
    buildAt("2026-03-02T11:00");
    EXPECT_EQ(_week->workday(0).progress(), 1);
    EXPECT_EQ(enter(0, 1, GOOD), "a");
}

TEST_F(ProgrammeTest, OnlyAGamesFirstCountedPlayCanEarnTheDayAndWeekBadges) {
    buildAt("2026-03-06T10:00");
    completeFirstDays();
    // One day badge for each day. No game reaches a third play, so there is no game badge among
    // them.
    EXPECT_EQ(badgeTypes(), "bbbb");
    for (const int slot : {0, 1, 2}) EXPECT_EQ(enter(LAST_DAY, slot, GOOD), "");
    enter(LAST_DAY, 3, NO_STAR);

    // Read back, the starless play becomes the game's first counted one. The good play is then its
    // second and earns nothing, although it brings the day to four games.
    buildAt("2026-03-06T11:00");
    EXPECT_EQ(enter(LAST_DAY, 3, GOOD), "");
    EXPECT_EQ(_week->workday(LAST_DAY).progress(), 4);
}

TEST_F(ProgrammeTest, TheLastDayKeepsTheWeakestGamesOfTheMomentItWasEarned) {
    buildAt("2026-03-05T10:00");
    completeFirstDays({90, 25, 90, 45, 35, 90, 10, 90});
    // The weakest four, lowest first: game 7 with 10, game 2 with 25, game 5 with 35 and game 4
    // with 45. They are chosen on Thursday, but the day itself opens on Friday.
    EXPECT_EQ(games(LAST_DAY), "7,2,5,4");
    EXPECT_FALSE(_week->isOpen(LAST_DAY));

    // Day 1, slot 2 is game 7, the weakest. Nine full scores would take it off the list if the
    // list were worked out anew.
    for (int again = 0; again < 9; ++again) enter(1, 2, FULLSCORE);
    buildAt("2026-03-06T10:00");
    EXPECT_EQ(games(LAST_DAY), "7,2,5,4");
    EXPECT_EQ(_week->currentDay(), LAST_DAY);

    enter(LAST_DAY, 1, GOOD);
    enter(LAST_DAY, 1, 30);
    const auto rows = SQLController::instance().Get_LastWorkday();
    // Slot 1 of the last day is game 2, so both plays above belong in its row, in the order
    // played.
    const auto row = std::ranges::find(rows, 2, &CurriculumRow::gameNo);
    ASSERT_NE(row, rows.end());
    EXPECT_THAT(row->scores, ElementsAre(GOOD, 30));
    EXPECT_EQ(row->star, 1);
}

TEST_F(ProgrammeTest, TheLastDayOpensAtOnceAlsoAfterTheCurriculumHasStartedOver) {
    // The 13th falls in period 2 and the 20th in period 1 again. What was earned on the first
    // Friday must not open the second, and each opens without the week being built again.
    for (const char* friday : {"2026-03-13T10:00", "2026-03-20T10:00"}) {
        SCOPED_TRACE(friday);
        buildAt(friday);
        EXPECT_FALSE(_week->isOpen(LAST_DAY));
        completeFirstDays();
        EXPECT_TRUE(_week->isOpen(LAST_DAY));
    }
    EXPECT_EQ(_week->period(), 1);
}

TEST_F(ProgrammeTest, AWeekThatRepeatsItsGamesStillHasALastDay) {
    enrol("20260302", {"1,2,3,4,4,3,2,1"});
    buildAt("2026-03-06T10:00");
    // The list holds only four different games, so the last day takes each once, weakest first,
    // and not game 4 twice.
    completeFirstDays({90, 60, 40, 10, 10, 40, 60, 90});
    EXPECT_EQ(games(LAST_DAY), "4,3,2,1");
}

// Two accounts that share the device share its records file; each week is read from its own account's rows,
// and what it earns is stored there. The stores alone, without the application.
TEST(ProgrammeOverStores, AWeekCountsAndStoresOnlyTheSignedInAccountsPlays) {
    std::string entries;
    for (const char* no : {"1", "2", "3", "4"}) {
        entries += std::string("<activity no='") + no +
                   "' className='space.idle.Idle' data='data=idle' fullscore='" + std::to_string(FULL) +
                   "' name='G' nickname='G'/>";
    }
    const StandIns assets(entries, "1,2,3,4");
    const TemporaryFolder storage;
    Stores stores(assets.path(), storage.path());
    // Makes the account the current one in the stores and builds its week from them. Records are
    // written and read for whoever signed in last, so a week is used only while its account is
    // signed in.
    const auto signIn = [&](const std::string& email) {
        stores.resources.storeUser({.email = email,
                                    .startDate = getDateString(today()),
                                    .curriculum = {.list = {"1,2,3,4,1,2,3,4"}}});
        return Programme(stores.resources, stores.records);
    };
    // Taken from the week and not from today(), since a week that starts on a weekend has its
    // first day on the Monday.
    const Date firstDay = signIn("a@b.c").workday(0).calendarDate;
    const auto play = [&](Programme& week, int slot, int score) {
        // Day 0 holds games 1 to 4 in order, hence slot + 1. The added milliseconds keep the
        // plays' times apart.
        const PlayRecord record{.calendarDate = getDateString(firstDay),
                                .playTime = wallTime() + slot * 1ms,
                                .gameNo = slot + 1,
                                .score = score,
                                .fullscore = FULL,
                                .index = slot};
        stores.records.Put_GameData(record);
        return week.enterPlay(0, record);
    };

    Programme first = signIn("a@b.c");
    for (const int slot : {0, 1, 2}) EXPECT_THAT(play(first, slot, GOOD), testing::IsEmpty());
    EXPECT_EQ(signIn("x@y.z").workday(0).progress(), 0);

    Programme second = signIn("x@y.z");
    EXPECT_THAT(play(second, 0, GOOD), testing::IsEmpty());
    // Still three of four games: the other account's play of game 1 was not added.
    EXPECT_EQ(signIn("a@b.c").workday(0).progress(), 3);
    EXPECT_THAT(stores.records.Get_Badges(), testing::IsEmpty());

    // Signed in again because the lines above switched accounts. The fourth game completes the day
    // only if the three earlier plays are read back from the database.
    Programme again = signIn("a@b.c");
    const std::vector<BadgeRecord> badges = play(again, 3, GOOD);
    ASSERT_THAT(badges, testing::SizeIs(1));
    EXPECT_EQ(badges[0].type, BadgeType::day);
    EXPECT_THAT(stores.records.Get_Badges(), testing::SizeIs(1));
    EXPECT_EQ(signIn("x@y.z").workday(0).progress(), 1);
    EXPECT_THAT(stores.records.Get_Badges(), testing::IsEmpty());
}

}  // namespace
}  // namespace velko
