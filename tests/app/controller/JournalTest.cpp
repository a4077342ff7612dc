#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iostream>
#include <random>

#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "storage/Database.h"

namespace velko {
namespace {

namespace fs = std::filesystem;
using storage::Database;

constexpr int PLAYS = 20000;
const std::string SCHEMA =
    "CREATE TABLE IF NOT EXISTS TrainingTable (Email TEXT, CalendarDate TEXT, PlayTime INTEGER, GameNo "
    "INTEGER, "
    "Score INTEGER, Synchronized INTEGER, PRIMARY KEY (Email, CalendarDate, PlayTime, GameNo))";

/// In another process: fills the file, commits `rounds` updates that each give every play the round's number
/// as its score, starts one more, and is killed inside it once the update has run. A small cache makes the
/// update spill its pages to the disk before it commits, as a large one does.
void killInsideAnUpdate(const fs::path& file, int rounds, bool oldMode) {
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        Database database(file, SCHEMA);
        if (oldMode) database.run("PRAGMA journal_mode = DELETE");
        database.run("PRAGMA cache_size = 50");
        database.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(PLAYS) +
                     ") INSERT INTO TrainingTable SELECT 'a@b.c', '20260302', i, 1 + i % 7, 0, 0 FROM n");
        for (int round = 1; round <= rounds + 1; ++round) {
            if (!database.begin() ||
                !database.run("UPDATE TrainingTable SET Score = " + std::to_string(round)).done()) {
                _exit(1);
            }
            if (round <= rounds && !database.commit()) _exit(1);
        }
        const char inside = 1;
        if (write(reports[1], &inside, 1) != 1) _exit(1);
        pause();
        _exit(1);
    }
    close(reports[1]);
    char inside = 0;
    const bool reached = read(reports[0], &inside, 1) == 1;
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(reports[0]);
    ASSERT_TRUE(reached) << "the writer did not reach its last update";
}

/// Changes `count` bytes of the file at random places, each to another value.
void flipBytes(const fs::path& file, int count, unsigned seed) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(bytes.empty());
    std::mt19937 random(seed);
    for (int flip = 0; flip < count; ++flip) {
        const std::size_t at = random() % bytes.size();
        bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A writer killed inside an update leaves its journal or log; when bytes of that are damaged too, what was
// committed is all kept and what was not is all dropped. So it is for a file of the old journal left whole.
TEST(Journal, ADamagedLogAfterAKillLosesNothingCommittedAndKeepsNothingElse) {
    struct Case {
        std::string name;
        bool oldMode = false;
        int flips = 0;
    };
    std::vector<Case> cases{{.name = "the old mode's journal, whole", .oldMode = true}};
    for (int copy = 0; copy < 20; ++copy) {
        cases.push_back({.name = std::to_string(1 + copy * 2) + " bytes flipped", .flips = 1 + copy * 2});
    }
    int whole = 0;
    for (std::size_t number = 0; number < cases.size(); ++number) {
        const Case& at = cases[number];
        SCOPED_TRACE(at.name);
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "Marlo.db";
        const int rounds = 1 + static_cast<int>(number % 4);
        killInsideAnUpdate(file, rounds, at.oldMode);
        const fs::path log =
            fs::exists(file.string() + "-wal") ? file.string() + "-wal" : file.string() + "-journal";
        ASSERT_TRUE(fs::exists(log));
        if (at.flips > 0) flipBytes(log, at.flips, static_cast<unsigned>(number));

        Database database(file, SCHEMA);
        const auto counts =
            database
                .run(
                    "SELECT count(*) AS plays, count(CASE WHEN Score = :committed THEN 1 END) AS "
                    "committed, count(CASE WHEN Score > :committed THEN 1 END) AS uncommitted "
                    "FROM TrainingTable",
                    Database::Parameters{{":committed", std::int64_t{rounds}}})
                .rows;
        ASSERT_EQ(counts.size(), 1u);
        const int lost = PLAYS - counts[0].integer("committed");
        const int uncommitted = counts[0].integer("uncommitted");
        std::cout << at.name << " in " << fs::path(log).filename().string() << ": plays lost " << lost
                  << ", uncommitted kept " << uncommitted << '\n';
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(uncommitted, 0);
        whole += lost == 0 && uncommitted == 0 ? 1 : 0;
    }
    std::cout << whole << " of " << cases.size() << " files kept exactly what was committed\n";
}

}  // namespace
}  // namespace velko
