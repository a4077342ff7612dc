/*
 * Starts a child process that writes more than its file size limit allows, and checks that the
 * write fails with an error instead of a signal ending the process.
 */
#include "host/system/Memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace velko::host {
namespace {

// Under `ulimit -f` the application died of SIGXFSZ before it could keep the play for later.
TEST(MemoryTest, AWriteBeyondTheFileSizeLimitFailsWithAnError) {
    const std::string file =
        std::filesystem::temp_directory_path() / ("velkoqz-limit-" + std::to_string(getpid()));
    // The limit and the way signals are handled belong to a whole process, so only a child gets
    // them.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        failWritesWithErrors();
        const rlimit limit{.rlim_cur = 40 << 10, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        static std::array<char, 100 << 10> block{};
        ssize_t written = 0;
        // A write that crosses the limit is cut short: the first gives 40960 bytes, and only the
        // second fails with EFBIG.
        while (written >= 0 && written < 100 << 10) {
            const ssize_t count = write(out, block.data(), block.size());
            written = count < 0 ? count : written + count;
        }
        _exit(written < 0 && errno == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::filesystem::remove(file);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace velko::host
