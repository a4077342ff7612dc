#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "TemporaryFolder.h"
#include "backend/Database.h"

namespace velko::backend {
namespace {

namespace fs = std::filesystem;

constexpr int ACCOUNTS = 200;

std::string contentsOf(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void fill(Database& database) {
    database.transaction([&] {
        for (int account = 1; account <= ACCOUNTS; ++account) {
            const std::string email = "parent" + std::to_string(account) + "@b.c";
            database.run(
                "INSERT INTO Accounts (email, passwordHash, nickname, installDate, startDate, period, "
                "curriculum) VALUES (?, 'hash', 'kid', '20260301', '20260302', 1, 'A')",
                {email});
            database.run("INSERT INTO Sessions VALUES (?, ?, 99999999999)",
                         {"digest" + std::to_string(account), account});
            database.run("INSERT INTO Plays VALUES (?, 1000, 3, 50, '20260302', NULL)", {account});
        }
    });
}

std::size_t countOf(Database& database, const char* table) {
    return database.run((std::string("SELECT count(*) AS n FROM ") + table).c_str())
        .at(0)["n"]
        .get<std::size_t>();
}

// The accounts and their sessions are kept whatever single byte of the file's list of tables is damaged, so
// that no device is signed out and no play goes to another account.
TEST(BackendDatabase, ADamagedNameInTheListOfTablesCostsNoAccount) {
    const struct {
        const char* name;
        const char* table;
    } DAMAGES[] = {
        {"the accounts' name", "Accounts"}, {"the sessions' name", "Sessions"}, {"the plays' name", "Plays"}};
    for (const auto& [name, table] : DAMAGES) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const fs::path file = folder.path() / "backend.db";
        {
            Database database(file);
            fill(database);
        }
        std::string bytes = contentsOf(file);
        // The table's name comes first in its entry, before the statement that made it.
        const std::size_t at = bytes.find(std::string("table") + table + table);
        ASSERT_NE(at, std::string::npos);
        bytes[at + 6] ^= 0x08;
        std::ofstream(file, std::ios::binary) << bytes;

        Database database(file);
        EXPECT_EQ(countOf(database, "Accounts"), ACCOUNTS);
        EXPECT_EQ(countOf(database, "Sessions"), ACCOUNTS);
        EXPECT_EQ(countOf(database, "Plays"), ACCOUNTS);
        const Json owner = database.run(
            "SELECT email FROM Accounts JOIN Sessions ON Sessions.account = Accounts.id WHERE tokenDigest = "
            "?",
            {"digest77"});
        ASSERT_EQ(owner.size(), 1u);
        EXPECT_EQ(owner.at(0)["email"], "parent77@b.c");
        EXPECT_TRUE(fs::exists(folder.path() / "backend.db.damaged-1"));
    }
}

// A file set aside whose rows could not be written at once, as when another program held the file, is read at
// the next start, and then no more.
TEST(BackendDatabase, AFileSetAsideIsReadAgainUntilItsRowsAreBack) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "backend.db";
    {
        Database database(file);
        fill(database);
    }
    fs::rename(file, folder.path() / "backend.db.damaged-1");
    {
        Database database(file);
        database.run("DELETE FROM Accounts");
        database.run("DELETE FROM SetAsideTable");
    }
    {
        Database database(file);
        EXPECT_EQ(countOf(database, "Accounts"), ACCOUNTS);
        EXPECT_EQ(countOf(database, "Plays"), ACCOUNTS);
        database.run("DELETE FROM Accounts WHERE email = 'parent5@b.c'");
    }
    Database database(file);
    EXPECT_EQ(countOf(database, "Accounts"), ACCOUNTS - 1);
}

// A play's counted score is a real number: bound as an integer, its fraction was lost, and the reference
// figures read back after a restart were not those kept while the server ran.
TEST(BackendDatabase, KeepsEachValueAsItsOwnType) {
    const TemporaryFolder folder;
    Database database(folder.path() / "backend.db");
    fill(database);
    database.run("UPDATE Plays SET counted = ? WHERE account = ?", {12.75, 1});
    const Json row =
        database.run("SELECT counted, Score, CalendarDate FROM Plays WHERE account = ?", {1}).at(0);
    EXPECT_EQ(row["counted"], 12.75);
    EXPECT_EQ(row["Score"], 50);
    EXPECT_EQ(row["CalendarDate"], "20260302");
    database.run("UPDATE Plays SET counted = ? WHERE account = ?", {nullptr, 1});
    EXPECT_TRUE(database.run("SELECT counted FROM Plays WHERE account = ?", {1}).at(0)["counted"].is_null());
}

}  // namespace
}  // namespace velko::backend
