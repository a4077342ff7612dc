#include <sqlite3.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "TemporaryFolder.h"
#include "app/CoreFixture.h"
#include "app/Stores.h"
#include "storage/Pages.h"
#include "text/Utf8.h"

namespace velko {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr std::size_t PAGE = 4096;
constexpr int PLAYS = 1001;
constexpr int BADGES = 30;
constexpr int SENT = 100;
/// Copies damaged at random in each run of the tests; VELKOQZ_DAMAGED_COPIES asks for more, such as 300.
constexpr int COPIES = 40;

std::string quoted(const storage::StoredValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* bytes = std::get_if<storage::Bytes>(&value)) {
        std::string text = "'";
        for (const char c : bytes->bytes) text += c == '\'' ? std::string("''") : std::string(1, c);
        return text + "'";
    }
    if (std::holds_alternative<double>(value)) return "real";
    return "NULL";
}

std::string keyOf(const std::vector<storage::StoredValue>& values) {
    std::string key;
    for (const auto& value : values) key += quoted(value) + "|";
    return key;
}

using Rows = std::map<std::string, std::multiset<std::string>>;

/// Every row of each table of the file, as SQLite reads it.
Rows rowsIn(const fs::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    Rows rows;
    for (const char* table :
         {"TrainingTable", "BadgeTable", "BPITable", "HighScoreTable", "CurriculumTable", "FitTestTable"}) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, (std::string("SELECT * FROM ") + table).c_str(), -1, &statement,
                           nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            std::string key;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                switch (sqlite3_column_type(statement, column)) {
                    case SQLITE_NULL: key += "NULL|"; break;
                    case SQLITE_INTEGER: key += std::string(text) + "|"; break;
                    case SQLITE_TEXT: key += quoted(storage::Bytes{.bytes = text, .text = true}) + "|"; break;
                    default: key += "real|"; break;
                }
            }
            rows[table].insert(key);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return rows;
}

/// The rows that a damaged copy must keep: those on each page of table rows that it holds unchanged, by the
/// table that the whole file gives the page to.
Rows rowsOnWholeLeaves(const fs::path& whole, const std::string& wholeBytes, const std::string& damaged) {
    const storage::Pages pages(whole);
    const auto owners = pages.owners();
    Rows rows;
    for (const storage::Leaf& leaf : pages.leaves()) {
        const std::size_t at = (leaf.page - 1) * PAGE;
        if (leaf.page == 1 || wholeBytes.compare(at, PAGE, damaged, at, PAGE) != 0) continue;
        for (const auto& row : leaf.rows) rows[owners.at(leaf.page)].insert(keyOf(row.values));
    }
    return rows;
}

struct Damage {
    std::string name;
    std::function<void(std::string& bytes)> apply;
};

void flip(std::string& bytes, std::size_t at, unsigned char bits) {
    bytes.at(at) = static_cast<char>(static_cast<unsigned char>(bytes.at(at)) ^ bits);
}

std::vector<Damage> namedDamages() {
    return {
        {"one bit of the plays' name in the file's schema",
         [](std::string& bytes) { flip(bytes, bytes.find("TrainingTable") + 1, 'r' ^ 'z'); }},
        {"the header's byte 19", [](std::string& bytes) { flip(bytes, 19, 0x02); }},
        {"the header's byte 20", [](std::string& bytes) { flip(bytes, 20, 0x10); }},
        {"the header's bytes 19 and 20",
         [](std::string& bytes) {
             flip(bytes, 19, 0x04);
             flip(bytes, 20, 0x01);
         }},
        {"the page size, 4 KiB to 8 KiB", [](std::string& bytes) { flip(bytes, 16, 0x10 ^ 0x20); }},
        {"the page size, 4 KiB to 2 KiB", [](std::string& bytes) { flip(bytes, 16, 0x10 ^ 0x08); }},
        {"the page size, 4 KiB to 64 KiB", [](std::string& bytes) { bytes[16] = 0, bytes[17] = 1; }},
    };
}

/// Copies with 1 to 40 bytes changed, mostly where the pages keep their headers, their lists of cells and
/// the links between them, and now and then a whole page overwritten.
std::vector<Damage> randomDamages(int copies) {
    std::vector<Damage> damages;
    for (int copy = 0; copy < copies; ++copy) {
        damages.push_back({"random copy " + std::to_string(copy), [copy](std::string& bytes) {
                               std::mt19937 random(static_cast<unsigned>(copy));
                               const auto below = [&random](std::size_t bound) {
                                   return static_cast<std::size_t>(random() % bound);
                               };
                               for (int change = 0; change < 1 + copy % 40; ++change) {
                                   const std::size_t page = below(bytes.size() / PAGE);
                                   std::size_t at = page * PAGE + below(change % 2 ? 12 : 160);
                                   if (change % 3 == 0) at = below(bytes.size());
                                   bytes[at] = static_cast<char>(random());
                               }
                               if (copy % 10 == 9) {
                                   const std::size_t page = below(bytes.size() / PAGE);
                                   std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * PAGE), PAGE,
                                               'x');
                               }
                           }});
    }
    return damages;
}

int copiesAsked() {
    const char* asked = std::getenv("VELKOQZ_DAMAGED_COPIES");
    return asked ? std::atoi(asked) : COPIES;
}

using DamageTest = CoreFixture;

// Whatever byte of the file is damaged, the schema's names and the header's sizes among them, every page of
// rows that is whole keeps its rows, in the table that they were written to.
TEST_F(DamageTest, EveryWholePageOfRowsIsKeptInItsTable) {
    Stores(assets.path(), storage.path()).storePlaysAndBadges(PLAYS, BADGES, SENT);
    const fs::path whole = storage.path() / "Marlo.db";
    const std::string wholeBytes = storage.read("Marlo.db");
    ASSERT_EQ(static_cast<unsigned char>(wholeBytes[16]) << 8 | static_cast<unsigned char>(wholeBytes[17]),
              PAGE);
    const Rows written = rowsIn(whole);
    ASSERT_EQ(written.at("TrainingTable").size(), PLAYS);
    ASSERT_EQ(written.at("BadgeTable").size(), BADGES);

    auto damages = namedDamages();
    std::ranges::move(randomDamages(copiesAsked()), std::back_inserter(damages));
    int wholeCopies = 0;
    for (const auto& [name, apply] : damages) {
        SCOPED_TRACE(name);
        std::string bytes = wholeBytes;
        apply(bytes);
        const TemporaryFolder copy;
        copy.write("Marlo.db", bytes);
        { const Stores stores(assets.path(), copy.path()); }

        const Rows kept = rowsIn(copy.path() / "Marlo.db");
        const Rows wanted = rowsOnWholeLeaves(whole, wholeBytes, bytes);
        int lost = 0;
        int astray = 0;
        int madeUp = 0;
        for (const auto& [table, rows] : wanted) {
            for (const std::string& row : rows)
                lost += kept.contains(table) && kept.at(table).contains(row) ? 0 : 1;
        }
        // A row of one table is never kept in another, and no row is kept that was not written, but for those
        // whose own bytes were changed.
        for (const auto& [table, rows] : kept) {
            for (const std::string& row : rows) {
                if (written.contains(table) && written.at(table).contains(row)) continue;
                ++madeUp;
                for (const auto& [other, writtenRows] : written) astray += writtenRows.contains(row) ? 1 : 0;
            }
        }
        const auto count = [](const Rows& rows, const char* table) {
            return rows.contains(table) ? rows.at(table).size() : 0;
        };
        std::cout << name << ": kept " << count(kept, "TrainingTable") << " of " << PLAYS << " plays and "
                  << count(kept, "BadgeTable") << " of " << BADGES << " badges; rows on whole pages "
                  << count(wanted, "TrainingTable") + count(wanted, "BadgeTable") << ", lost " << lost
                  << ", astray " << astray << ", not written " << madeUp << '\n';
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(astray, 0);
        EXPECT_LE(madeUp, 40);
        wholeCopies += lost == 0 && astray == 0 ? 1 : 0;
    }
    std::cout << wholeCopies << " of " << damages.size()
              << " damaged copies kept every row of their whole pages\n";
}

/// The first leaf page of an index, by SQLite's own account of the file's pages.
std::size_t firstLeafOf(const fs::path& file, const std::string& index) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, index.c_str(), -1, SQLITE_TRANSIENT);
    const std::size_t page =
        statement && sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return page;
}

std::size_t varintLength(const std::string& bytes, std::size_t at) {
    std::size_t length = 1;
    while (length < 9 && (static_cast<unsigned char>(bytes.at(at + length - 1)) & 0x80)) ++length;
    return length;
}

/// Flips the bit of a cell of an index's first leaf that makes its first field a blob of another length: the
/// page passes SQLite's quick check, but every read through the index finds the file damaged.
void damageTheIndexOfPlays(const TemporaryFolder& folder) {
    const std::size_t page = firstLeafOf(folder.path() / "Marlo.db", "sqlite_autoindex_TrainingTable_1");
    ASSERT_GT(page, 1u);
    std::string bytes = folder.read("Marlo.db");
    const std::size_t header = (page - 1) * PAGE;
    ASSERT_EQ(bytes.at(header), '\x0a') << "an index's leaf";
    const std::size_t cell = static_cast<unsigned char>(bytes.at(header + 8)) << 8 |
                             static_cast<unsigned char>(bytes.at(header + 9));
    const std::size_t recordHeader = header + cell + varintLength(bytes, header + cell);
    flip(bytes, recordHeader + varintLength(bytes, recordHeader), 0x80);
    folder.write("Marlo.db", bytes);
}

// The first read through the damaged index sets the file aside, as the check at the start would have, and
// the table's rows, which are whole, come back at once.
TEST_F(DamageTest, AReadThatFindsAnIndexDamagedBringsEveryPlayBack) {
    Stores(assets.path(), storage.path()).storePlaysAndBadges(PLAYS, BADGES, SENT);
    ASSERT_NO_FATAL_FAILURE(damageTheIndexOfPlays(storage));

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const Stores stores(assets.path(), storage.path());
        EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(PLAYS));
        int best = 0;
        for (int game = 1; game <= 7; ++game) {
            const auto scores = stores.records.Get_HighScores(game);
            best = std::max(best, scores.empty() ? 0 : scores.front().score);
        }
        EXPECT_EQ(best, PLAYS);
        if (start == 1) {
            EXPECT_TRUE(stores.records.recovery().setAside);
            EXPECT_EQ(stores.records.recovery().kept.at("TrainingTable"), PLAYS);
            EXPECT_EQ(stores.records.recovery().kept.at("BadgeTable"), BADGES);
        } else {
            EXPECT_FALSE(stores.records.recovery().setAside);
        }
    }
}

// What a damaged file holds reaches the log as valid UTF-8, a message to a line.
TEST_F(DamageTest, TheLogStaysTextWhateverADamagedFileHolds) {
    {
        Stores stores(assets.path(), storage.path());
        stores.resources.storeUser({.email = "a@b.c"});
        stores.storePlays(10);
    }
    std::string bytes = storage.read("Marlo.db");
    bytes[bytes.find("TrainingTable") + 2] = '\xc3';
    bytes[bytes.find("BadgeTable") + 1] = '\n';
    storage.write("Marlo.db", bytes);
    storage.write("Marlo.db.waiting", "[{\"sql\": \xff\xfe\x01 tail");
    testing::internal::CaptureStderr();
    { const Stores stores(assets.path(), storage.path()); }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text::utf8(text::codePoints(log)), log) << log;
    EXPECT_THAT(log, Not(HasSubstr("\xef\xbf\xbd\xef\xbf\xbd\n"))) << log;
    for (std::size_t start = 0, end = 0; (end = log.find('\n', start)) != std::string::npos;
         start = end + 1) {
        EXPECT_TRUE(log.compare(start, 9, "velkoqz: ") == 0 || log.compare(start, 1, "[") == 0)
            << log.substr(start, end - start);
    }
}

void damageThePlaysName(const TemporaryFolder& folder) {
    std::string bytes = folder.read("Marlo.db");
    flip(bytes, bytes.find("TrainingTable") + 1, 'r' ^ 'z');
    folder.write("Marlo.db", bytes);
}

// A file set aside is read at each start until its rows could be written, and then no more, so that what was
// deleted since stays deleted.
TEST_F(DamageTest, AFileSetAsideIsReadAgainUntilItsRowsAreBack) {
    {
        Stores stores(assets.path(), storage.path());
        stores.resources.storeUser({.email = "a@b.c"});
        stores.storePlays(300);
    }
    damageThePlaysName(storage);
    const TemporaryFolder empty;
    { const Stores stores(assets.path(), empty.path()); }
    // As a start that set the file aside and then could not write its rows left them.
    fs::rename(storage.path() / "Marlo.db", storage.path() / "Marlo.db.damaged-1");
    fs::copy_file(empty.path() / "Marlo.db", storage.path() / "Marlo.db");
    {
        // Another program writes to the file meanwhile.
        sqlite3* other = nullptr;
        sqlite3_open((storage.path() / "Marlo.db").c_str(), &other);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM BadgeTable", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        const Stores stores(assets.path(), storage.path());
        EXPECT_EQ(stores.records.recovery().unread, 1);
        EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(0));
        sqlite3_close(other);
    }
    {
        Stores stores(assets.path(), storage.path());
        EXPECT_EQ(stores.records.recovery().unread, 0);
        EXPECT_EQ(stores.records.recovery().kept.at("TrainingTable"), 300);
        EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(300));
        stores.records.Delete_Records("a@b.c");
    }
    const Stores stores(assets.path(), storage.path());
    EXPECT_THAT(stores.records.recovery().kept, testing::IsEmpty());
    EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(0));
}

// The child's plays are back on the screen, and a calm notice says what was kept.
TEST_F(DamageTest, TheUserIsToldWhatDamagedRecordsKept) {
    {
        Driver driver(options({.game = "Idle"}));
        finishPlay(driver, 50);
        driver.wait(4s);
    }
    damageThePlaysName(storage);
    Driver driver(options());
    driver.waitUntilRunning();
    EXPECT_TRUE(driver.sees(
        "Some of the records on this device were damaged, and were read again. Kept: 1 plays and 0 badges."));
    EXPECT_THAT(records().Get_HighScores(idle), SizeIs(1));
    EXPECT_EQ(records().Get_HighScores(idle).at(0).score, 50);
    driver.restart();
    driver.waitUntilRunning();
    EXPECT_THAT(driver.texts(), testing::Not(testing::Contains(HasSubstr("Kept:"))));
}

// So with damage that only a read finds: the title shows the best score, and the user is told what was kept.
TEST_F(DamageTest, TheUserIsToldWhatADamagedIndexKept) {
    {
        Driver driver(options({.game = "Idle"}));
        finishPlay(driver, 50);
        driver.wait(4s);
    }
    ASSERT_NO_FATAL_FAILURE(damageTheIndexOfPlays(storage));
    Driver driver(options());
    driver.waitUntilRunning();
    EXPECT_TRUE(driver.sees(
        "Some of the records on this device were damaged, and were read again. Kept: 1 plays and 0 badges."));
    EXPECT_THAT(records().Get_HighScores(idle), SizeIs(1));
}

}  // namespace
}  // namespace velko
