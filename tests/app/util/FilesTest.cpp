#include "app/util/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "TemporaryFolder.h"

namespace velko {
namespace {

/// What `whyNoWrites` finds in a child process that may write files of at most `largest` bytes.
NoWrites foundWithALimitOf(const std::filesystem::path& folder, rlim_t largest) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{largest, largest};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(static_cast<int>(whyNoWrites(folder)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<NoWrites>(WEXITSTATUS(status));
}

// The disks of a full or a read-only folder are the storage tests'; these need no disk of their own.
TEST(Files, AFolderThatTakesNoFileSaysWhy) {
    const TemporaryFolder folder;
    EXPECT_EQ(whyNoWrites(folder.path()), NoWrites::none);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "the file that it writes goes again";
    EXPECT_EQ(foundWithALimitOf(folder.path(), 0), NoWrites::refused);
    EXPECT_EQ(foundWithALimitOf(folder.path(), 1 << 20), NoWrites::none);
    EXPECT_EQ(whyNoWrites(folder.path() / "missing"), NoWrites::refused);
}

}  // namespace
}  // namespace velko
