#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "app/CoreFixture.h"
#include "app/util/FolderLock.h"

namespace velko {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr const char* SETTINGS = "xyz.velko.qz.json";

using StorageTest = CoreFixture;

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
                testing::ElementsAre(R"({"email":"a@b.c","password":"old!"})"));
}

TEST_F(StorageTest, ASecondCopyIsTurnedAwayBeforeItChangesAnything) {
    const std::string resetLink = "http://127.0.0.1:1/ab/views/reset.html?token=1";
    storage.write("outbox/password-reset-1.txt", resetLink);
    const FolderLock first(storage.path());
    EXPECT_THAT([&] { Driver second(options()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_EQ(storage.read("outbox/password-reset-1.txt"), resetLink);
}

/// Both stores, without the rest of the application.
struct Stores {
    Stores(const fs::path& assets, const fs::path& storage)
        : resources(assets, storage, "en-US"), records(storage) {}

    ResourceManager resources;
    SQLController records;
};

/// Writes to both stores without end, and sends the number of each round that it has finished.
[[noreturn]] void writeForEver(Stores& stores, int report) {
    stores.resources.storeUser({.email = "a@b.c", .dotori = stores.resources.user().dotori});
    for (int round = stores.records.Get_NotSynchronizedData().size() + 1;; ++round) {
        stores.records.Put_GameData({.playTime = WallTime(round * 1ms), .gameNo = 1});
        stores.resources.editUser([round](User& user) { user.dotori = round; });
        if (write(report, &round, sizeof round) < 0) _exit(1);
    }
}

TEST_F(StorageTest, AKilledProcessLosesNothingThatItWrote) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Stores stores(assets.path(), storage.path());
            writeForEver(stores, reports[1]);
        }
        close(reports[1]);
        int written = 0;
        ASSERT_GT(read(reports[0], &written, sizeof written), 0);
        usleep(attempt * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(reports[0], &written, sizeof written) > 0) continue;
        close(reports[0]);

        const Stores stores(assets.path(), storage.path());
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

}  // namespace
}  // namespace velko
