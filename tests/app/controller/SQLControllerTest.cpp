/*
 * Checks the records database through records(), mostly with a Driver running on a temporary
 * Marlo.db. Queries follow the account that resources().storeUser signed in last, so tests switch
 * accounts to see whose rows come back. The tests of older files first build a table with raw
 * SQLite and only then start a Driver, which has to bring the table to the present key.
 */
#include <sqlite3.h>

#include "app/CoreFixture.h"

namespace velko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> scoresOf(const std::vector<PlayRecord>& plays) {
    std::vector<int> scores;
    for (const PlayRecord& play : plays) scores.push_back(play.score);
    return scores;
}

class SQLControllerTest : public CoreFixture {
protected:
    // Stepping the driver after each write separates one play's time from the next; the order of
    // recent plays depends on it.
    void store(const std::string& date, int gameNo, int score) {
        records().Put_GameData(
            {.calendarDate = date, .playTime = wallTime(), .gameNo = gameNo, .score = score});
        driver.step();
    }

    Driver driver{options()};
};

TEST_F(SQLControllerTest, ReadsTheSignedInUsersPlaysInOrder) {
    // Four scores go in and three come back as high scores, so the 10 drops out. The 99 belongs to
    // another game and shows up only in the day's lists.
    for (const int score : {30, 80, 10, 55}) store("20260302", idle, score);
    store("20260302", differences, 99);
    store("20260303", idle, 20);
    EXPECT_THAT(scoresOf(records().Get_HighScores(idle)), ElementsAre(80, 55, 30));
    EXPECT_THAT(scoresOf(records().Get_Recent_GameScores(idle, 2)), ElementsAre(20, 55));
    EXPECT_THAT(scoresOf(records().Get_Daily_Recordset("20260302")), ElementsAre(30, 80, 10, 55, 99));
    EXPECT_THAT(scoresOf(records().Get_Daily_RecordsetOfGame("20260302", differences)), ElementsAre(99));

    // Pasted into a condition as it stands, this email would match every row. The empty result
    // shows that it is compared as text.
    resources().storeUser({.email = "' OR ''='"});
    EXPECT_THAT(records().Get_HighScores(idle), IsEmpty());
    store("20260302", idle, 7);
    // Deletes the first account while the odd one is signed in; the 7 must survive, as it belongs
    // to the latter.
    records().Delete_Records(Driver::EMAIL);
    EXPECT_THAT(scoresOf(records().Get_HighScores(idle)), ElementsAre(7));
}

// A deleted account's plays stay nowhere on the disk: not in the file, whose freed pages are wiped, and not
// in its log, which only ever holds the transaction under way.
TEST_F(SQLControllerTest, ADeletedAccountLeavesNothingInTheFileOrItsLog) {
    for (int score = 0; score < 20; ++score) store("20260302", idle, score);
    records().Delete_Records(Driver::EMAIL);
    // SQLite stores text as plain bytes, so a search for the email finds any leftover row. The
    // driver still has the database open here, which is why a log may exist beside it.
    std::string bytes = storage.read("Marlo.db");
    if (std::filesystem::exists(storage.path() / "Marlo.db-wal")) bytes += storage.read("Marlo.db-wal");
    EXPECT_EQ(bytes.find(Driver::EMAIL), std::string::npos);
    EXPECT_THAT(records().Get_HighScores(idle), IsEmpty());
}

TEST_F(SQLControllerTest, KeepsTheFifthDaysGames) {
    const CurriculumRow chosen{.period = 2, .workday = "20260313", .gameNo = idle, .position = 3};
    records().Put_Curriculum({.period = 1, .workday = "20260306", .gameNo = idle});
    records().Put_Curriculum(chosen);
    records().Update_Curriculum("20260313", idle, 2, {30, 80, 55});
    // Choosing the same game again must not reset its row: the scores 30, 80 and 55 are still
    // there below, with 80 as the best.
    records().Put_Curriculum(chosen);

    const auto rows = records().Get_LastWorkday();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0], testing::FieldsAre(2, "20260313", idle, 3, ElementsAre(30, 80, 55), 80, 2));
    EXPECT_THAT(rows[1].scores, IsEmpty());
}

/// Runs statements on a records file, as an earlier version or another program would.
void runOn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Stays null on success. On failure sqlite3_exec allocates the message, which the caller
    // frees; sqlite3_free accepts null.
    char* error = nullptr;
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(database);
}

// A play that was stored twice, once sent and once not, could never be marked as sent, and went again after
// every play.
using SQLControllerFile = CoreFixture;

// The fixture here has no driver member, because the old table must be on the disk before a Driver
// opens the file.
TEST_F(SQLControllerFile, AnOlderFileIsKeyedAnewWithoutLosingAPlay) {
    // The old key includes Synchronized, so the play at time 1 is there both unsent and sent. It
    // must become one sent play: three plays remain, and only the 60 is unsent.
    runOn(storage.path() / "Marlo.db",
          "CREATE TABLE TrainingTable (Email TEXT, CalendarDate TEXT, PlayTime INTEGER, GameNo INTEGER, "
          "Score INTEGER, Synchronized INTEGER, PRIMARY KEY (Email, CalendarDate, PlayTime, GameNo, "
          "Synchronized));"
          "INSERT INTO TrainingTable VALUES ('a@b.c', '20260302', 1, 1, 50, 0), ('a@b.c', '20260302', 1, 1, "
          "50, 1),"
          "('a@b.c', '20260302', 2, 1, 60, 0), ('a@b.c', '20260302', 3, 1, 70, 1), ('d@e.f', '20260302', 1, "
          "1, 9, 0)");
    Driver driver(options());
    resources().storeUser({.email = "a@b.c"});

    EXPECT_THAT(scoresOf(records().Get_Recent_GameScores(1, 10)), ElementsAre(70, 60, 50));
    const auto unsent = records().Get_NotSynchronizedData();
    EXPECT_THAT(scoresOf(unsent), ElementsAre(60));
    records().Put_DataToSynchronized(unsent);
    EXPECT_THAT(records().Get_NotSynchronizedData(), IsEmpty());
    // Marking the first account's plays as sent has left the other account's play waiting.
    resources().storeUser({.email = "d@e.f"});
    EXPECT_THAT(scoresOf(records().Get_NotSynchronizedData()), ElementsAre(9));
}

std::vector<std::int64_t> timesOf(const std::vector<BadgeRecord>& badges) {
    std::vector<std::int64_t> times;
    for (const BadgeRecord& badge : badges) times.push_back(badge.getTime.time_since_epoch().count());
    return times;
}

// The same for badges; and the rows that the older table held are gone from the file for good, even from the
// pages that it held once, which are read again when the file is damaged.
TEST_F(SQLControllerFile, AnOlderFileIsKeyedAnewWithoutLosingABadge) {
    // Time 1 is held unsent and sent, and becomes sent. Time 2 is held unused and used, and
    // becomes used but stays unsent. With time 3 that leaves three badges, two of them to send.
    const auto file = storage.path() / "Marlo.db";
    runOn(file,
          "CREATE TABLE BadgeTable (Email TEXT, CalendarDate TEXT, GetTime INTEGER, Type TEXT, Games TEXT, "
          "Animal TEXT, Used INTEGER, Synchronized INTEGER, PRIMARY KEY (Email, CalendarDate, GetTime, Type, "
          "Used, Synchronized));"
          "INSERT INTO BadgeTable VALUES ('a@b.c', '20260302', 1, 'a', '1', '01', 0, 0), "
          "('a@b.c', '20260302', 1, 'a', '1', '01', 0, 1), ('a@b.c', '20260302', 2, 'z', 'z', '02', 0, 0), "
          "('a@b.c', '20260302', 2, 'z', 'z', '02', 1, 0), ('a@b.c', '20260302', 3, 'b', '1,2,3,4', '03', 0, "
          "0)");
    {
        // The block ends the driver before the file is read and overwritten below.
        Driver driver(options());
        resources().storeUser({.email = "a@b.c"});
        EXPECT_THAT(timesOf(records().Get_Badges()), ElementsAre(3, 2, 1));
        EXPECT_EQ(records().Get_Badges()[1].used, 1);
        const auto unsent = records().Get_NotSynchronizedBadges();
        EXPECT_THAT(timesOf(unsent), testing::UnorderedElementsAre(2, 3));
        records().Put_BadgeDataToSynchronized("a@b.c", unsent);
        EXPECT_THAT(records().Get_NotSynchronizedBadges(), IsEmpty());
    }
    std::string bytes = storage.read("Marlo.db");
    // SQLite's header and the root of its schema lie at the start of the file, so the next Driver
    // cannot simply open it and has to recover the rows from the other pages. Old rows left there
    // would come back as unsent badges.
    std::fill_n(bytes.begin(), 4096, 'x');
    storage.write("Marlo.db", bytes);

    Driver driver(options());
    resources().storeUser({.email = "a@b.c"});
    EXPECT_THAT(timesOf(records().Get_Badges()), ElementsAre(3, 2, 1));
    EXPECT_THAT(records().Get_NotSynchronizedBadges(), IsEmpty());
}

TEST_F(SQLControllerTest, AStatementThatFailsIsLoggedAndChangesNothing) {
    const CurriculumRow chosen{.period = 2, .workday = "20260313", .gameNo = idle, .position = 3};
    records().Put_Curriculum(chosen);
    // Capturing starts after the first insert, so the message can only come from the second, which
    // repeats its key.
    testing::internal::CaptureStderr();
    records().Put_Curriculum(chosen);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("UNIQUE constraint failed"));
    EXPECT_THAT(records().Get_LastWorkday(), testing::SizeIs(1));
    EXPECT_FALSE(records().hasUnsaved());
}

}  // namespace
}  // namespace velko
