#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "app/CoreFixture.h"
#include "app/Stores.h"
#include "app/util/FolderLock.h"
#include "host/system/Folders.h"
#include "storage/Salvage.h"

namespace velko {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr const char* SETTINGS = "xyz.velko.qz.json";

using StorageTest = CoreFixture;

std::vector<int> scoresOf(const std::vector<PlayRecord>& plays) {
    std::vector<int> scores;
    for (const PlayRecord& play : plays) scores.push_back(play.score);
    return scores;
}

TEST_F(StorageTest, DamagedStoresAreSetAsideAndBegunAfresh) {
    storage.write(SETTINGS, R"({"id": "xyz.velko.qz", "user": {"ema)");
    storage.write("Marlo.db", std::string(5000, 'x'));
    Driver driver(options({.game = "Idle"}));
    finishPlay(driver, 50);
    driver.restart();

    EXPECT_THAT(records().Get_HighScores(idle), SizeIs(1));
    EXPECT_THAT(resources().appSO()->clientId, testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
    EXPECT_THAT(storage.read(SETTINGS + std::string(".damaged-1")), HasSubstr("\"ema"));
    EXPECT_THAT(storage.read("Marlo.db.damaged-1"), SizeIs(5000));
}

// Folders stand in the files' way, since permissions would not stop a test that runs as root.
TEST_F(StorageTest, AGameIsPlayedWhereNothingCanBeWritten) {
    fs::create_directory(storage.path() / "Marlo.db");
    fs::create_directory(storage.path() / (SETTINGS + std::string(".new")));
    Driver driver(options({.game = "Idle"}));
    finishPlay(driver, 50);
    driver.wait(4s);
    driver.back();
    EXPECT_EQ(scene().activity(), nullptr);
    EXPECT_THAT(records().Get_HighScores(idle), SizeIs(0));
    EXPECT_FALSE(fs::exists(storage.path() / SETTINGS));
}

TEST_F(StorageTest, APasswordInAnOldRecordMovesToTheSecretStore) {
    storage.write(
        SETTINGS,
        R"({"id": "xyz.velko.qz", "clientId": "c", "user": {"email": "a@b.c", "password": "old!"}})");
    Driver driver(options({}));
    driver.network().online = false;
    driver.waitUntilRunning();
    EXPECT_THAT(storage.read(SETTINGS), Not(HasSubstr("old!")));
    EXPECT_THAT(bodiesSentTo(driver, "appLoginUser"),
                testing::ElementsAre(R"({"clientId":"c","email":"a@b.c","password":"old!"})"));
}

TEST_F(StorageTest, ASecondCopyIsTurnedAwayBeforeItChangesAnything) {
    const std::string resetLink = "http://127.0.0.1:1/ab/views/reset.html?token=1";
    storage.write("outbox/password-reset-1.txt", resetLink);
    const FolderLock first(storage.path());
    EXPECT_THAT([&] { Driver second(options()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_EQ(storage.read("outbox/password-reset-1.txt"), resetLink);
}

// Each bad value is read as though it were absent, and nothing else changes.
TEST_F(StorageTest, ABadSettingFallsBackAloneAndTheUserStaysSignedIn) {
    const nlohmann::json good = {
        {"id", "xyz.velko.qz"},
        {"clientId", "c-1"},
        {"email", "a@b.c"},
        {"numberOfPlays", 2},
        {"carda", 3},
        {"bpi_data", {{"Idle", {{"mean", 50}, {"stddev", 5}}}, {"timestamp", 1000}}},
        {"user",
         {{"email", "a@b.c"},
          {"nickname", "Bo"},
          {"startDate", "20260302"},
          {"period", 2},
          {"dotori", 40},
          {"curriculum", {{"id", "n1"}, {"list", {"1,2,3,4,5,6,7,8"}}}},
          {"gameLevels", {{"Idle", {{"level1", 2}}}}}}},
    };
    const struct {
        nlohmann::json::json_pointer key;
        nlohmann::json bad;
    } BAD[] = {
        {"/user/dotori"_json_pointer, 1LL << 40},
        {"/user/startDate"_json_pointer, "99999999"},
        {"/numberOfPlays"_json_pointer, "x"},
        {"/user/period"_json_pointer, "two"},
        {"/user/nickname"_json_pointer, 7},
        {"/user/curriculum"_json_pointer, 5},
        {"/user/gameLevels"_json_pointer, {{"Idle", {{"level1", "hard"}}}}},
        {"/user/badges"_json_pointer, "all"},
        {"/bpi_data"_json_pointer, {{"Idle", {{"mean", 50}, {"stddev", 5}}}, {"timestamp", "today"}}},
        {"/carda"_json_pointer, "x"},
        {"/email"_json_pointer, {{"a", 1}}},
    };
    const auto storedFrom = [&](const nlohmann::json& settings) {
        storage.write(SETTINGS, settings.dump());
        SettingsStore(storage.path()).flush();
        return storage.read(SETTINGS);
    };
    for (const auto& [key, bad] : BAD) {
        SCOPED_TRACE(key.to_string());
        nlohmann::json withBad = good;
        withBad[key] = bad;
        nlohmann::json without = good;
        without[key.parent_pointer()].erase(key.back());

        const std::string stored = storedFrom(withBad);
        EXPECT_EQ(stored, storedFrom(without));
        EXPECT_THAT(stored, HasSubstr(R"("clientId":"c-1")"));
        EXPECT_EQ(nlohmann::json::parse(stored)["user"]["email"], "a@b.c");
        EXPECT_FALSE(fs::exists(storage.path() / (SETTINGS + std::string(".damaged-1"))));
    }
}

using Round = std::function<void(Stores& stores, int number)>;

/// Runs rounds of writes without end in another process, and kills it after `delay`. The rounds are
/// numbered on from the plays that are stored; returns the number of the last one that was finished.
int killWhileWriting(const fs::path& assets, const fs::path& storage, useconds_t delay, const Round& round) {
    std::array<int, 2> reports{};
    if (pipe(reports.data()) != 0) throw std::runtime_error("no pipe");
    const pid_t writer = fork();
    if (writer == 0) {
        Stores stores(assets, storage);
        stores.resources.storeUser({.email = "a@b.c", .dotori = stores.resources.user().dotori});
        for (int number = std::ssize(stores.records.Get_NotSynchronizedData()) + 1;; ++number) {
            round(stores, number);
            if (write(reports[1], &number, sizeof number) < 0) _exit(1);
        }
    }
    close(reports[1]);
    int written = 0;
    const bool started = read(reports[0], &written, sizeof written) > 0;
    usleep(delay);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(reports[0], &written, sizeof written) > 0) continue;
    close(reports[0]);
    if (!started) throw std::runtime_error("the writer did not start");
    return written;
}

// What a child played, and the e-mail, are for the user of the machine alone; so is what an earlier version
// left open to others.
TEST_F(StorageTest, OnlyTheUserCanReadTheStores) {
    constexpr auto PRIVATE = fs::perms::owner_read | fs::perms::owner_write;
    const mode_t umaskBefore = umask(022);
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "files of an earlier version" : "new files");
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        fs::permissions(storage.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
        if (earlier) {
            storage.write("Marlo.db", "");
            storage.write("Marlo.db.damaged-1", "x");
            fs::permissions(storage.path() / "Marlo.db",
                            PRIVATE | fs::perms::group_read | fs::perms::others_read);
        }
        host::makeStorageFolder(storage.path());
        {
            Stores stores(assets.path(), storage.path());
            stores.resources.storeUser({.email = "a@b.c"});
            stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(1ms), .score = 41});
        }
        storage.write("Marlo.db", std::string(5000, 'x'));
        fs::permissions(storage.path() / "Marlo.db", PRIVATE | fs::perms::others_read);
        const Stores stores(assets.path(), storage.path());

        EXPECT_EQ(fs::status(storage.path()).permissions(), fs::perms::owner_all);
        for (const char* file :
             {"Marlo.db", SETTINGS, earlier ? "Marlo.db.damaged-2" : "Marlo.db.damaged-1"}) {
            EXPECT_EQ(fs::status(storage.path() / file).permissions(), PRIVATE) << file;
        }
    }
    umask(umaskBefore);
}

TEST_F(StorageTest, AKilledProcessLosesNothingThatItWrote) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        const int written =
            killWhileWriting(assets.path(), storage.path(), attempt * 700, [](Stores& stores, int number) {
                stores.records.Put_GameData({.playTime = WallTime(number * 1ms), .gameNo = 1});
                stores.resources.editUser([number](User& user) { user.dotori = number; });
            });
        const Stores stores(assets.path(), storage.path());
        // The log that a kill leaves is the file's own, and is played back.
        ASSERT_FALSE(stores.records.recovery().logSetAside);
        ASSERT_GE(stores.resources.user().dotori, written);
        ASSERT_GE(std::ssize(stores.records.Get_NotSynchronizedData()), written);
    }
}

// On a full disk every write that would grow a file fails, as it does here beyond a file size limit of
// nothing.
TEST_F(StorageTest, AFullDiskKeepsWhatWasWrittenBefore) {
    {
        Stores stores(assets.path(), storage.path());
        stores.resources.storeUser({.email = "a@b.c", .dotori = 5});
        stores.records.Put_GameData({.playTime = WallTime(1ms), .gameNo = 1});
    }
    const pid_t writer = fork();
    if (writer == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothing);
        Stores stores(assets.path(), storage.path());
        stores.records.Put_GameData({.playTime = WallTime(2ms), .gameNo = 1});
        stores.resources.editUser([](User& user) { user.dotori = 6; });
        _exit(stores.resources.user().dotori == 6 ? 0 : 1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const Stores stores(assets.path(), storage.path());
    EXPECT_EQ(stores.resources.user().dotori, 5);
    EXPECT_THAT(stores.records.Get_NotSynchronizedData(), SizeIs(1));
    EXPECT_FALSE(fs::exists(storage.path() / (SETTINGS + std::string(".new"))));
}

constexpr const char* NOT_SAVED =
    "This play could not be saved yet. It will be saved as soon as this device can store it again.";
constexpr const char* NOT_KEPT =
    "This play could not be saved: this device has no room left to keep it. Free some room on it before you "
    "close this window, or the play will be lost.";

/// Makes the records file refuse writes until the returned call undoes it.
using Refusal = std::function<std::function<void()>(const fs::path& storage)>;

/// Lowers the file-size limit to `bytes` until the returned call raises it again.
std::function<void()> limitFilesTo(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    return [before] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    };
}

std::function<void()> fillTheDisk(const fs::path&) {
    return limitFilesTo(0);
}

/// Leaves room for a file of a few lines, and none for what the records file needs to take a row.
std::function<void()> leaveRoomForASmallFile(const fs::path&) {
    return limitFilesTo(2048);
}

std::function<void()> lockTheFile(const fs::path& storage) {
    sqlite3* other = nullptr;
    sqlite3_open((storage / "Marlo.db").c_str(), &other);
    sqlite3_exec(other, "CREATE TABLE IF NOT EXISTS Other (a); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    return [other] { sqlite3_close(other); };
}

std::function<void()> standInTheWay(const fs::path& storage) {
    fs::create_directories(storage / "Marlo.db" / "in the way");
    return [storage] { fs::remove_all(storage / "Marlo.db"); };
}

/// Undoes a refusal when it goes, at the latest.
class Undo {
public:
    explicit Undo(std::function<void()> undo) : _undo(std::move(undo)) {}
    ~Undo() { now(); }
    void now() {
        if (const auto undo = std::exchange(_undo, nullptr)) undo();
    }

private:
    std::function<void()> _undo = [] {};
};

TEST_F(StorageTest, APlayThatCannotBeWrittenSaysSoWaitsAndIsWrittenOnceItCanBe) {
    const struct {
        const char* name;
        Refusal refuse;
        bool fromTheStart;
        const char* told;
    } REFUSALS[] = {{"a disk on which nothing can be written", fillTheDisk, false, NOT_KEPT},
                    {"a file locked by another program", lockTheFile, false, NOT_SAVED},
                    {"a folder in the file's way", standInTheWay, true, NOT_SAVED}};
    for (const auto& [name, refuse, fromTheStart, told] : REFUSALS) {
        SCOPED_TRACE(name);
        fs::remove_all(storage.path() / "Marlo.db");
        std::optional<Undo> undo;
        if (fromTheStart) undo.emplace(refuse(storage.path()));
        Driver driver(options({.game = "Idle"}));
        if (!fromTheStart) undo.emplace(refuse(storage.path()));
        finishPlay(driver, 50);
        driver.wait(4s);
        EXPECT_TRUE(driver.sees(told));
        EXPECT_FALSE(driver.sees("Congratulations! You achieved your personal best."));
        EXPECT_THAT(records().Get_HighScores(idle), SizeIs(0));

        undo->now();
        driver.wait(6s);
        EXPECT_FALSE(records().hasUnsaved());
        EXPECT_THAT(records().Get_HighScores(idle), SizeIs(1));
        driver.tap("Replay");
        finishPlay(driver, 60);
        driver.wait(4s);
        EXPECT_FALSE(driver.sees(NOT_SAVED) || driver.sees(NOT_KEPT));
        EXPECT_TRUE(driver.sees("Congratulations! You achieved your personal best."));
    }
}

TEST_F(StorageTest, APlayThatWaitsForRoomOutlivesTheExitAndIsWrittenAtTheNextStart) {
    const struct {
        const char* name;
        Refusal refuse;
    } REFUSALS[] = {{"a disk with room for a small file alone", leaveRoomForASmallFile},
                    {"a file locked by another program", lockTheFile}};
    for (const auto& [name, refuse] : REFUSALS) {
        SCOPED_TRACE(name);
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        std::optional<Undo> undo;
        {
            Stores stores(assets.path(), storage.path());
            stores.resources.storeUser({.email = "a@b.c"});
            stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(1ms), .score = 41});
            undo.emplace(refuse(storage.path()));
            stores.records.together([&] {
                stores.records.Put_GameData(
                    {.calendarDate = "20260302", .playTime = WallTime(2ms), .score = 42});
                stores.records.Put_Badge(
                    {.calendarDate = "20260302", .type = BadgeType::game, .animal = "03"});
            });
            ASSERT_TRUE(stores.records.hasUnsaved());
        }
        undo->now();

        const Stores stores(assets.path(), storage.path());
        EXPECT_THAT(scoresOf(stores.records.Get_Daily_Recordset("20260302")), testing::ElementsAre(41, 42));
        EXPECT_THAT(stores.records.Get_Badges(), SizeIs(1));
        EXPECT_FALSE(stores.records.hasUnsaved());
        EXPECT_FALSE(fs::exists(storage.path() / "Marlo.db.waiting"));
    }

    // Where no file can grow at all, anywhere, the exit says what is lost, and the records said so before. In
    // a process of its own, whose log goes down a pipe, since no file takes it.
    std::array<int, 2> log{};
    ASSERT_EQ(pipe(log.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        dup2(log[1], STDERR_FILENO);
        limitFilesTo(0);
        bool told = false;
        {
            Stores stores(assets.path(), storage.path());
            stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(3ms), .score = 43});
            told = stores.records.hasUnsaved() && !stores.records.keepsWhatWaits();
        }
        _exit(told ? 0 : 1);
    }
    close(log[1]);
    std::string logged;
    char buffer[512];
    for (ssize_t got = 0; (got = read(log[0], buffer, sizeof buffer)) > 0;) logged.append(buffer, got);
    close(log[0]);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << logged;
    EXPECT_THAT(logged, HasSubstr("plays lost: 1, other writes lost: 0"));
}

/// Lets a process that may not mount file systems mount them in a user namespace of its own, where the system
/// gives any user one: there it is root, over its own files only. Only a process of one thread may enter one.
bool enterAUserNamespace() {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto write = [](const char* file, const std::string& text) { std::ofstream(file) << text; };
    write("/proc/self/setgroups", "deny");
    write("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
    write("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    return true;
}

/// A disk of its own for the storage folder, in memory, as small as asked, while this lives; unmounted at the
/// end whatever the test did. A process that may not mount one, nor enter a user namespace, gets none.
class SmallDisk {
public:
    SmallDisk(const fs::path& at, std::size_t bytes) : _at(at) {
        fs::create_directories(at);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        const auto mounted = [&] {
            return mount("velkoqz-test", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
        };
        _mounted = mounted() || (errno == EPERM && enterAUserNamespace() && mounted());
    }
    ~SmallDisk() {
        if (_mounted) umount2(_at.c_str(), MNT_DETACH);
    }
    bool mounted() const { return _mounted; }

    /// Fills the disk with a file of its own, but for `room` bytes, until the returned call removes it.
    std::function<void()> fill(std::size_t room) const {
        const fs::path filler = _at / "filler";
        const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string block(4096, 'f');
        off_t size = 0;
        while (write(descriptor, block.data(), block.size()) > 0) size += static_cast<off_t>(block.size());
        if (ftruncate(descriptor, std::max<off_t>(0, size - static_cast<off_t>(room))) != 0)
            ADD_FAILURE() << "the filler could not leave the room asked";
        close(descriptor);
        return [filler] { fs::remove(filler); };
    }
    /// Until the returned call makes it writable again.
    std::function<void()> makeReadOnly() const {
        mount(nullptr, _at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        return [at = _at] { mount(nullptr, at.c_str(), nullptr, MS_REMOUNT, nullptr); };
    }

private:
    fs::path _at;
    bool _mounted = false;
};

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code absent;
    for (fs::recursive_directory_iterator entry(folder, absent), end; !absent && entry != end;
         entry.increment(absent)) {
        if (entry->is_regular_file()) files.push_back(entry->path());
    }
    return files;
}

// With no room at all beside the records, or a storage folder that takes no writes until the exit, what
// waits is kept in the user's runtime folder, and written at the next start; with a little room, it is kept
// beside the records, and the exit says nothing is lost.
TEST_F(StorageTest, APlayOutlivesAnExitWithNoRoomForIt) {
    const struct {
        const char* name;
        std::function<std::function<void()>(const SmallDisk& disk)> refuse;
        bool keptBeside;
    } CASES[] = {
        {"a disk with no room left", [](const SmallDisk& disk) { return disk.fill(0); }, false},
        {"a disk with 4 KB left", [](const SmallDisk& disk) { return disk.fill(4096); }, true},
        {"a folder that is read-only until the exit",
         [](const SmallDisk& disk) { return disk.makeReadOnly(); }, false},
    };
    for (const auto& [name, refuse, keptBeside] : CASES) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const SmallDisk disk(folder.path() / "disk", 1 << 20);
        if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a file system";
        const fs::path records = folder.path() / "disk" / "velkoqz";
        fs::create_directories(records);
        {
            Stores stores(assets.path(), records);
            stores.resources.storeUser({.email = "a@b.c"});
            stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(1ms), .score = 41});
        }
        testing::internal::CaptureStderr();
        {
            std::optional<Undo> locked;
            std::optional<Undo> full;
            if (std::string(name).starts_with("a disk")) locked.emplace(lockTheFile(records));
            full.emplace(refuse(disk));
            Stores stores(assets.path(), records);
            stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(2ms), .score = 42});
            ASSERT_TRUE(stores.records.hasUnsaved());
            EXPECT_TRUE(stores.records.keepsWhatWaits());
            EXPECT_EQ(fs::exists(records / "Marlo.db.waiting"), keptBeside);
            EXPECT_THAT(filesIn(spare.path()), SizeIs(keptBeside ? 0 : 1));
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, Not(HasSubstr("lost"))) << log;

        const Stores stores(assets.path(), records);
        EXPECT_THAT(scoresOf(stores.records.Get_Daily_Recordset("20260302")), testing::ElementsAre(41, 42));
        EXPECT_FALSE(stores.records.hasUnsaved());
        EXPECT_FALSE(fs::exists(records / "Marlo.db.waiting"));
        EXPECT_THAT(filesIn(spare.path()), testing::IsEmpty());
    }
}

// The file of what waits lies in the user's folder; what it asks is not run unless it is a write of the
// records.
// The application once ended at once, its window never shown, when its disk was full or took no writes from
// the start: the back end's file could not even be read. Now it starts, shows what it has, says in plain
// words what is wrong and what to do, and keeps the next play until the disk takes it.
TEST_F(StorageTest, TheApplicationStartsOnADiskThatTakesNoWritesAndSaysWhatToDo) {
    const struct {
        const char* name;
        std::function<std::function<void()>(const SmallDisk& disk)> refuse;
        const char* told;
    } CASES[] = {
        {"a full disk", [](const SmallDisk& disk) { return disk.fill(0); },
         "This computer's disk is full, so velkoQz cannot save new plays and badges."},
        {"a read-only disk", [](const SmallDisk& disk) { return disk.makeReadOnly(); },
         "velkoQz may not write in its folder on this computer, so it cannot save new plays and badges."},
    };
    for (const auto& [name, refuse, told] : CASES) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const SmallDisk disk(folder.path() / "disk", 4 << 20);
        if (!disk.mounted()) GTEST_SKIP() << "this process may not mount a file system";
        DriverOptions chosen = options({.game = "Idle"});
        chosen.storage = folder.path() / "disk" / "velkoqz";
        {
            Driver driver(chosen);
            finishPlay(driver, 50);
            driver.wait(4s);
        }
        std::function<void()> undo = refuse(disk);
        {
            chosen.game.clear();
            Driver driver(chosen);
            driver.waitUntilRunning();
            EXPECT_THAT(driver.texts(), testing::Contains(HasSubstr(told)));
            EXPECT_THAT(records().Get_HighScores(idle), SizeIs(1)) << "what was written before is read";
            records().Put_GameData({.email = resources().user().email,
                                    .calendarDate = "20260302",
                                    .playTime = WallTime(7ms),
                                    .gameNo = idle,
                                    .score = 60});
            EXPECT_TRUE(records().hasUnsaved());
            undo();
            driver.wait(6s);
            EXPECT_FALSE(records().hasUnsaved()) << "written once the disk takes it";
            EXPECT_THAT(records().Get_HighScores(idle), SizeIs(2));
        }
    }
}

// What waits was read as values by name that nothing checked: a write that lacked one ran with a null in its
// place, and one with a value of no column of its kind ran as if it had none.
TEST_F(StorageTest, AWaitingWriteThatTheRecordsNeverMakeIsNotRun) {
    const std::string play =
        R"(":email": "a@b.c", ":date": "20260302", ":time": 2, ":gameNo": 0, ":score": 42)";
    for (const std::string& waiting : {
             std::string(R"({"sql": "DELETE FROM TrainingTable", "parameters": []})"),
             std::string(R"({"kind": "dropEverything", "row": {}})"),
             R"({"kind": "insertPlay", "row": {)" + play + "}}",
             R"({"kind": "insertPlay", "row": {)" + play + R"(, ":synchronized": "no"}})",
             R"({"kind": "insertPlay", "row": {)" + play + R"(, ":synchronized": 0, ":rank": 1}})",
             std::string(R"({"kind": "deleteAccount", "row": {}})"),
         }) {
        SCOPED_TRACE(waiting);
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        {
            Stores stores(assets.path(), storage.path());
            stores.resources.storeUser({.email = "a@b.c"});
            stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(1ms), .score = 41});
        }
        storage.write("Marlo.db.waiting", "[" + waiting + "]");
        const Stores stores(assets.path(), storage.path());
        EXPECT_THAT(scoresOf(stores.records.Get_Daily_Recordset("20260302")), testing::ElementsAre(41));
        EXPECT_TRUE(fs::exists(storage.path() / "Marlo.db.waiting.damaged-1"));
    }
}

// What waits is kept as writes by kind and row; the form kept before, each statement's text with its
// parameters, is read too, and a kind that the records do not know is not run.
TEST_F(StorageTest, WhatWaitedIsWrittenAtTheNextStartInEitherForm) {
    const std::string play =
        R"j(":email": "a@b.c", ":date": "20260302", ":time": 2, ":gameNo": 0, ":score": 42, ":synchronized": 0)j";
    const struct {
        const char* name;
        std::string kept;
        std::vector<int> scores;
    } FORMS[] = {
        {"by kind and row", R"j([{"kind": "insertPlay", "row": {)j" + play + "}}]", {41, 42}},
        {"as a statement",
         R"j([{"sql": "INSERT INTO TrainingTable VALUES (:email, :date, :time, :gameNo, :score, :synchronized)", )j"
         R"j("parameters": [[":email", "a@b.c"], [":date", "20260302"], [":time", 2], [":gameNo", 0], )j"
         R"j([":score", 42], [":synchronized", 0]]}])j",
         {41, 42}},
        {"of an unknown kind", R"j([{"kind": "dropEverything", "row": {":email": "a@b.c"}}])j", {41}},
        {"an account deleted, as a statement a table",
         R"j([{"sql": "DELETE FROM TrainingTable WHERE Email = :email", "parameters": [[":email", "a@b.c"]]}, )j"
         R"j({"sql": "DELETE FROM BadgeTable WHERE Email = :email", "parameters": [[":email", "a@b.c"]]}])j",
         {}},
    };
    for (const auto& [name, kept, scores] : FORMS) {
        SCOPED_TRACE(name);
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        {
            Stores stores(assets.path(), storage.path());
            stores.resources.storeUser({.email = "a@b.c"});
            stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(1ms), .score = 41});
        }
        storage.write("Marlo.db.waiting", kept);
        const Stores stores(assets.path(), storage.path());
        EXPECT_EQ(scoresOf(stores.records.Get_Daily_Recordset("20260302")), scores);
        EXPECT_FALSE(stores.records.hasUnsaved());
    }
}

TEST_F(StorageTest, WhatWaitsIsKeptByKindAndRow) {
    std::optional<Undo> undo;
    {
        Stores stores(assets.path(), storage.path());
        stores.resources.storeUser({.email = "a@b.c"});
        undo.emplace(lockTheFile(storage.path()));
        stores.records.Put_GameData({.calendarDate = "20260302", .playTime = WallTime(2ms), .score = 42});
        ASSERT_TRUE(stores.records.hasUnsaved());
        const auto kept = nlohmann::json::parse(storage.read("Marlo.db.waiting"));
        EXPECT_EQ(kept, nlohmann::json::parse(R"([{"kind": "insertPlay", "row": {":email": "a@b.c",
            ":date": "20260302", ":time": 2, ":gameNo": 0, ":score": 42, ":synchronized": 0}}])"));
    }
    undo->now();
}

/// Overwrites a page of table rows in the middle of the file, and returns how many rows it held.
int damageAPageOfRows(const TemporaryFolder& folder, const std::string& file) {
    constexpr unsigned char TABLE_LEAF = 0x0d;
    std::string bytes = folder.read(file);
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
    const std::size_t pageSize = byte(16) << 8 | byte(17);
    std::vector<std::size_t> leaves;
    for (std::size_t page = pageSize; page < bytes.size(); page += pageSize) {
        if (byte(page) == TABLE_LEAF) leaves.push_back(page);
    }
    const std::size_t damaged = leaves.at(leaves.size() / 2);
    const int rows = byte(damaged + 3) << 8 | byte(damaged + 4);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(damaged), pageSize, 'x');
    folder.write(file, bytes);
    return rows;
}

TEST_F(StorageTest, ADamagedPageCostsOnlyTheRowsOnIt) {
    constexpr int PLAYS = 1000;
    constexpr int SENT = 400;
    std::vector<PlayRecord> sent;
    {
        Stores stores(assets.path(), storage.path());
        stores.resources.storeUser({.email = "a@b.c"});
        stores.storePlays(PLAYS);
        for (int badge = 0; badge < 3; ++badge) {
            stores.records.Put_Badge({.calendarDate = "20260302", .type = BadgeType::game, .animal = "01"});
        }
        const auto all = stores.records.Get_NotSynchronizedData();
        stores.records.Put_DataToSynchronized({all.begin(), all.begin() + SENT});
    }
    const auto size = fs::file_size(storage.path() / "Marlo.db");
    const int lost = damageAPageOfRows(storage, "Marlo.db");
    ASSERT_GT(lost, 10);

    const Stores stores(assets.path(), storage.path());
    const auto kept = stores.records.Get_Recent_GameScores(1, PLAYS);
    EXPECT_THAT(kept, SizeIs(PLAYS - lost));
    for (int i = 1, k = static_cast<int>(kept.size()) - 1; i <= PLAYS; ++i) {
        if (k >= 0 && kept[k].score == i)
            --k;
        else
            std::cerr << "MISSING " << i << "\n";
    }
    EXPECT_EQ(kept.front().score, PLAYS);
    EXPECT_EQ(kept.back().score, 1);
    EXPECT_THAT(stores.records.Get_Badges(), SizeIs(3));
    EXPECT_EQ(fs::file_size(storage.path() / "Marlo.db.damaged-1"), size);
    EXPECT_FALSE(stores.records.hasUnsaved());
}

/// Overwrites page `page` of a file, counted from 1, with garbage.
void damagePage(const TemporaryFolder& folder, const std::string& file, std::size_t page) {
    std::string bytes = folder.read(file);
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
    const std::size_t pageSize = byte(16) << 8 | byte(17);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * pageSize), pageSize, 'x');
    folder.write(file, bytes);
}

std::size_t rootPageOf(const fs::path& file, const std::string& table) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    const std::size_t page = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return page;
}

/// The pages whose damage the salvage must outlive: a table's top page, which leaves its leaves unreached,
/// and page 1, which holds the file's schema.
const struct {
    const char* name;
    std::function<std::size_t(const fs::path&)> page;
} TOP_PAGE_DAMAGES[] = {
    {"the top page of the plays", [](const fs::path& file) { return rootPageOf(file, "TrainingTable"); }},
    {"the first page of the file", [](const fs::path&) { return std::size_t{1}; }}};

// The rows on pages that are whole are kept, whatever page above them was damaged.
TEST_F(StorageTest, ADamagedTopPageCostsNoRowBelowIt) {
    constexpr int PLAYS = 1001;
    constexpr int BADGES = 3;
    for (const auto& [name, page] : TOP_PAGE_DAMAGES) {
        SCOPED_TRACE(name);
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        Stores(assets.path(), storage.path()).storePlaysAndBadges(PLAYS, BADGES, 100);
        const fs::path file = storage.path() / "Marlo.db";
        const std::size_t damaged = page(file);
        ASSERT_GT(damaged, 0u);
        damagePage(storage, "Marlo.db", damaged);

        const Stores stores(assets.path(), storage.path());
        const auto kept = stores.records.Get_Daily_Recordset("20260302");
        EXPECT_THAT(kept, SizeIs(PLAYS));
        EXPECT_THAT(stores.records.Get_Badges(), SizeIs(BADGES));
        if (kept.size() != PLAYS) continue;
        for (int play = 1; play <= PLAYS; ++play) {
            const PlayRecord& row = kept[play - 1];
            ASSERT_EQ(row.score, play);
            ASSERT_EQ(row.gameNo, 1 + play % 7);
            ASSERT_EQ(row.email, "a@b.c");
            ASSERT_EQ(row.synchronized, play <= 100) << play;
        }
        const auto badges = stores.records.Get_Badges();
        ASSERT_THAT(badges, SizeIs(BADGES));
        EXPECT_EQ(badges.front().animal, "02");
        EXPECT_EQ(badges.front().games, "1");
        EXPECT_TRUE(fs::exists(storage.path() / "Marlo.db.damaged-1"));
    }
}

// The pages that held the rows of a deleted account are free, and must not bring them back.
TEST_F(StorageTest, ADeletedAccountStaysDeletedAfterADamagedPage) {
    for (const auto& [name, page] : TOP_PAGE_DAMAGES) {
        SCOPED_TRACE(name);
        fs::remove_all(storage.path());
        fs::create_directories(storage.path());
        {
            Stores stores(assets.path(), storage.path());
            for (const char* email : {"gone@b.c", "a@b.c"}) {
                stores.resources.storeUser({.email = email});
                stores.storePlays(500, {}, [](int) { return 9; });
            }
            stores.records.Delete_Records("gone@b.c");
        }
        const fs::path file = storage.path() / "Marlo.db";
        damagePage(storage, "Marlo.db", page(file));

        Stores stores(assets.path(), storage.path());
        EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(500));
        stores.resources.storeUser({.email = "gone@b.c"});
        EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(0));
    }
}

// Earlier versions set a damaged file aside and kept little of it. What it holds comes back once, and only
// once: an account deleted since stays deleted.
TEST_F(StorageTest, AFileThatAnEarlierVersionSetAsideIsReadOnceMore) {
    {
        Stores stores(assets.path(), storage.path());
        stores.resources.storeUser({.email = "a@b.c"});
        stores.storePlays(300);
    }
    // As an earlier version left it: the damaged file aside, and a new one with none of its plays.
    damagePage(storage, "Marlo.db", rootPageOf(storage.path() / "Marlo.db", "TrainingTable"));
    fs::rename(storage.path() / "Marlo.db", assets.path() / "damaged");
    {
        Stores stores(assets.path(), storage.path());
        stores.resources.storeUser({.email = "a@b.c"});
        stores.records.Put_GameData(
            {.calendarDate = "20260302", .playTime = WallTime(1000ms), .gameNo = 1, .score = 1000});
    }
    fs::rename(assets.path() / "damaged", storage.path() / "Marlo.db.damaged-1");
    sqlite3* earlier = nullptr;
    sqlite3_open((storage.path() / "Marlo.db").c_str(), &earlier);
    sqlite3_exec(earlier, "DROP TABLE SetAsideTable; PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    sqlite3_close(earlier);

    {
        Stores stores(assets.path(), storage.path());
        EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(301));
        stores.records.Delete_Records("a@b.c");
    }
    const Stores stores(assets.path(), storage.path());
    EXPECT_THAT(stores.records.Get_Daily_Recordset("20260302"), SizeIs(0));
    EXPECT_TRUE(fs::exists(storage.path() / "Marlo.db.damaged-1"));
}

constexpr const char* KINDS = "CREATE TABLE Kinds (Name TEXT, Data BLOB, Number INTEGER, Real REAL)";
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection connect(const fs::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    return {database, sqlite3_close};
}

std::vector<std::string> kindsIn(sqlite3& database) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(&database, "SELECT quote(Name), quote(Data), Number, Real FROM Kinds ORDER BY rowid",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < 4; ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row += (text ? text : "NULL") + std::string("|");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    return rows;
}

/// 300 rows of every kind of value, some of them long enough to run on to pages of their own. Returns them.
std::vector<std::string> writeKinds(const fs::path& file) {
    const auto database = connect(file);
    sqlite3_exec(database.get(), KINDS, nullptr, nullptr, nullptr);
    sqlite3_exec(
        database.get(),
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO Kinds SELECT CASE WHEN i % 50 = 0 THEN NULL ELSE printf('%.*c', i * 41, 'a') || i "
        "END, randomblob(i % 7), (i - 150) * 1000003 * (CASE WHEN i % 3 = 0 THEN 100000000 ELSE 1 END), "
        "i / 7.0 FROM n",
        nullptr, nullptr, nullptr);
    return kindsIn(*database);
}

// Every kind of value has its own form on the page.
TEST_F(StorageTest, RowsOnPagesBelowADamagedTopAreReadWhole) {
    const fs::path file = storage.path() / "kinds.db";
    const auto written = writeKinds(file);
    ASSERT_THAT(written, SizeIs(300));
    damagePage(storage, "kinds.db", rootPageOf(file, "Kinds"));

    const auto fresh = connect(":memory:");
    sqlite3_exec(fresh.get(), KINDS, nullptr, nullptr, nullptr);
    const auto kept = storage::salvage(*fresh, file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->at("Kinds"), 300);
    EXPECT_EQ(kindsIn(*fresh), written);
}

// Whatever a damaged file holds, its pages are read within their bounds (which the sanitizers see to), and
// no row is made up: each one kept is a row that was written, or one whose own bytes were changed.
TEST_F(StorageTest, ASalvageReadsAnyBytesWithinTheFile) {
    constexpr std::size_t PAGE = 4096;
    const fs::path file = storage.path() / "kinds.db";
    const auto written = writeKinds(file);
    const std::string whole = storage.read("kinds.db");
    std::mt19937 random(7);
    const auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    for (int attempt = 0; attempt < 150; ++attempt) {
        std::string bytes = whole;
        // Mostly where the pages keep their headers, their lists of cells and the links between them.
        for (int change = 0; change < 1 + attempt % 30; ++change) {
            const std::size_t at = change % 3 == 0
                                       ? below(bytes.size())
                                       : below(bytes.size() / PAGE) * PAGE + below(change % 2 ? 12 : 120);
            bytes[at] = static_cast<char>(random());
        }
        storage.write("damaged.db", bytes);
        const auto fresh = connect(":memory:");
        sqlite3_exec(fresh.get(), KINDS, nullptr, nullptr, nullptr);
        const auto salvaged = storage::salvage(*fresh, storage.path() / "damaged.db");
        const int kept = salvaged ? salvaged->at("Kinds") : 0;
        EXPECT_LE(kept, 300 + attempt % 30) << "attempt " << attempt;
    }
}

// A kill between a play's commit and its badge's would leave the play without the badge for good.
TEST_F(StorageTest, APlayAndItsBadgeOutliveAKillTogether) {
    for (int attempt = 0; attempt < 24; ++attempt) {
        const int written =
            killWhileWriting(assets.path(), storage.path(), attempt * 300, [](Stores& stores, int number) {
                stores.records.together([&] {
                    stores.records.Put_GameData({.playTime = WallTime(number * 1ms), .gameNo = 1});
                    stores.records.Put_Badge(
                        {.calendarDate = "20260302", .type = BadgeType::game, .animal = "01"});
                });
            });
        const Stores stores(assets.path(), storage.path());
        const auto plays = std::ssize(stores.records.Get_NotSynchronizedData());
        ASSERT_FALSE(stores.records.recovery().logSetAside);
        ASSERT_GE(plays, written);
        ASSERT_EQ(std::ssize(stores.records.Get_Badges()), plays) << "attempt " << attempt;
    }
}

}  // namespace
}  // namespace velko
