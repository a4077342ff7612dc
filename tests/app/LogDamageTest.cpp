#include <sqlite3.h>

#include <set>

#include "TemporaryFolder.h"
#include "app/CoreFixture.h"
#include "app/Stores.h"
#include "storage/Log.h"

namespace velko {
namespace {

namespace fs = std::filesystem;

using LogDamageTest = CoreFixture;

constexpr std::size_t LOG_HEADER = 32;
constexpr std::size_t FRAME_HEADER = 24;

std::uint32_t word(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

/// Runs statements on the file as a process that ends without copying its log into the file, nor removing
/// it: the log holds every commit, and the file none of them.
void commitWithoutCopying(const fs::path& file, const std::vector<std::string>& commits) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_wal_autocheckpoint(database, 0);
    for (const std::string& commit : commits)
        ASSERT_EQ(sqlite3_exec(database, commit.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << commit;
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
}

/// Copies into the file the log's newest committed image of each page up to `lastPage`, in the order of the
/// pages, as a copy cut short after that page leaves it.
void copyUpTo(const TemporaryFolder& folder, std::uint32_t lastPage) {
    const storage::Log log(folder.path() / "Marlo.db-wal");
    std::string file = folder.read("Marlo.db");
    const std::size_t size = log.pageSize();
    file.resize(std::max<std::size_t>(file.size(), std::size_t{log.pagesAfterCommit()} * size), '\0');
    for (const auto& [page, image] : log.pages()) {
        if (page <= lastPage) file.replace((page - 1) * size, size, image);
    }
    folder.write("Marlo.db", file);
}

/// The frames of the log, counted from 1, and the page of each.
std::vector<std::uint32_t> pagesOfFrames(const std::string& log) {
    const std::size_t pageSize = word(log, 8);
    std::vector<std::uint32_t> pages;
    for (std::size_t at = LOG_HEADER; at + FRAME_HEADER + pageSize <= log.size();
         at += FRAME_HEADER + pageSize)
        pages.push_back(word(log, at));
    return pages;
}

void damageFrame(std::string& log, std::size_t frame, std::size_t byte) {
    const std::size_t pageSize = word(log, 8);
    const std::size_t at = LOG_HEADER + (frame - 1) * (FRAME_HEADER + pageSize) + byte;
    log.at(at) = static_cast<char>(log.at(at) ^ 0x5a);
}

int count(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    const int counted = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return counted;
}

constexpr int PLAYS = 2000;
constexpr int MORE = 1500;

const std::string MORE_PLAYS =
    "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(PLAYS + 1) +
    " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(PLAYS + MORE) +
    ") INSERT INTO TrainingTable SELECT 'a@b.c', '20260302', i, 1 + i % 7, i, 0 FROM n";

// Two commits are in the log, the plays added and then every play marked as sent; the copy into the file
// was cut short part way, and then frames of the log were damaged. The engine drops every commit after a
// damaged frame, and the file holds part of them: each whole frame of a commit is read, and each page's
// newest whole image is taken.
TEST_F(LogDamageTest, ADamagedLogAfterACutCopyLosesNoCommittedPlay) {
    const struct {
        const char* name;
        /// The frames damaged, of those of the log, by the page of each.
        std::function<std::vector<std::size_t>(const std::vector<std::uint32_t>& pages)> damaged;
        bool allSent;
    } CASES[] = {
        {"no frame", [](const auto&) { return std::vector<std::size_t>{}; }, true},
        {"frames of the first commit that the second wrote again",
         [](const std::vector<std::uint32_t>& pages) {
             std::vector<std::size_t> frames;
             for (std::size_t frame = 3; frame < pages.size() / 2 && frames.size() < 3; frame += 7) {
                 const auto later = std::find(pages.begin() + static_cast<std::ptrdiff_t>(frame), pages.end(),
                                              pages[frame - 1]);
                 if (later != pages.end()) frames.push_back(frame);
             }
             return frames;
         },
         true},
        {"a frame of the last commit, whose page the first commit wrote too",
         [](const std::vector<std::uint32_t>& pages) {
             for (std::size_t frame = pages.size() - 3; frame > pages.size() / 2; --frame) {
                 const auto earlier = std::find(
                     pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(frame - 1), pages[frame - 1]);
                 if (earlier != pages.begin() + static_cast<std::ptrdiff_t>(frame - 1) &&
                     pages[frame - 1] > 1)
                     return std::vector<std::size_t>{frame};
             }
             return std::vector<std::size_t>{};
         },
         false},
    };
    for (const auto& [name, damaged, allSent] : CASES) {
        SCOPED_TRACE(name);
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        Stores(assets.path(), storage.path()).storePlaysAndBadges(PLAYS, 3, 0);
        const fs::path file = storage.path() / "Marlo.db";
        ASSERT_NO_FATAL_FAILURE(
            commitWithoutCopying(file, {MORE_PLAYS, "UPDATE TrainingTable SET Synchronized = 1"}));
        std::string log = storage.read("Marlo.db-wal");
        const auto pages = pagesOfFrames(log);
        ASSERT_GT(pages.size(), 40u);
        const std::uint32_t highest = *std::ranges::max_element(pages);
        ASSERT_NO_FATAL_FAILURE(copyUpTo(storage, highest / 2));
        const auto frames = damaged(pages);
        if (std::string(name) != "no frame") {
            ASSERT_FALSE(frames.empty());
        }
        for (const std::size_t frame : frames) damageFrame(log, frame, FRAME_HEADER + 1000);
        storage.write("Marlo.db-wal", log);

        const Stores stores(assets.path(), storage.path());
        EXPECT_EQ(stores.records.Get_Daily_Recordset("20260302").size(), std::size_t{PLAYS + MORE});
        EXPECT_FALSE(stores.records.recovery().logSetAside);
        const int sent = count(file, "SELECT count(*) FROM TrainingTable WHERE Synchronized = 1");
        if (allSent) {
            EXPECT_EQ(sent, PLAYS + MORE);
        } else {
            // The rows of the one damaged page are kept as the first commit left them.
            EXPECT_GT(sent, PLAYS + MORE - 200);
        }
        EXPECT_EQ(count(file, "SELECT count(DISTINCT PlayTime) FROM TrainingTable"), PLAYS + MORE);
    }
}

/// The log that a process killed after a commit leaves: its commit is in the file too.
std::string logLeftByAKill(const fs::path& file, const std::string& commit) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_wal_autocheckpoint(database, 1);
    sqlite3_exec(database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(database, commit.c_str(), nullptr, nullptr, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    std::ifstream stream(file.string() + "-wal", std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A backup restored file by file can put the log of an older day beside the records: played back, it would
// put its older pages over the newer ones. It is set aside, and the user is told.
TEST_F(LogDamageTest, AnOlderLogBesideTheRecordsIsSetAsideAndTold) {
    const struct {
        const char* name;
        std::string commit;
    } OLDER_LOGS[] = {
        {"of a commit that kept the pages", "UPDATE TrainingTable SET Score = Score + 1 WHERE PlayTime = 5"},
        {"of a commit that added a page", MORE_PLAYS},
    };
    for (const auto& [name, commit] : OLDER_LOGS) {
        SCOPED_TRACE(name);
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        const fs::path file = storage.path() / "Marlo.db";
        Stores(assets.path(), storage.path()).storePlaysAndBadges(PLAYS, 3, 0);
        const std::string older = logLeftByAKill(file, commit);
        ASSERT_GT(older.size(), LOG_HEADER);
        int plays = 0;
        {
            // Its own log is played back as it should be.
            Stores stores(assets.path(), storage.path());
            EXPECT_FALSE(stores.records.recovery().logSetAside);
            stores.storePlays(400, [](int) { return 8; });
            plays = static_cast<int>(stores.records.Get_Daily_Recordset("20260302").size());
        }
        storage.write("Marlo.db-wal", older);

        const Stores stores(assets.path(), storage.path());
        EXPECT_EQ(stores.records.Get_Daily_Recordset("20260302").size(), static_cast<std::size_t>(plays));
        EXPECT_TRUE(stores.records.recovery().logSetAside);
        EXPECT_TRUE(storage.read("Marlo.db-wal.damaged-1") == older) << "the older log, as it was";
    }
}

// And the home screen says so.
TEST_F(LogDamageTest, TheUserIsToldOfAnOlderLog) {
    Stores(assets.path(), storage.path()).storePlaysAndBadges(PLAYS, 3, 0);
    const std::string older = logLeftByAKill(storage.path() / "Marlo.db", MORE_PLAYS);
    Stores(assets.path(), storage.path()).storePlays(400, [](int) { return 8; });
    storage.write("Marlo.db-wal", older);
    Driver driver(options());
    driver.waitUntilRunning();
    EXPECT_TRUE(
        driver.sees("An older file of recent changes was found beside the records, perhaps from a backup, "
                    "and was put aside unused: the records are as they were last saved."));
}

}  // namespace
}  // namespace velko
