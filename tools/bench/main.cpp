/*
 * Reads the command line of the benchmark and runs one of its modes: a table or JSON of screens,
 * the memory growth of a game, or two measurements of the back end. Screens are measured one after
 * another, each in a forked child that sends its figures back through a pipe. Errors travel as
 * exceptions up to `main`, which prints them; there, a false result from `run` becomes exit code
 * 1.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <optional>

#include "bench/Backend.h"
#include "bench/Screens.h"
#include "host/system/Memory.h"

namespace velko::bench {
namespace {

// The numbers in this text stand on their own: the 100 launches are `LAUNCHES` in Screens.cpp and
// the client counts are the loop in `run`. A change there has to be repeated here.
constexpr std::string_view USAGE = R"(Usage: ./dev bench [--json] [SCREEN...]
       ./dev bench --growth CLASS
       ./dev bench --backend
       ./dev bench --uploads
Measures screens at 1280x720: home, all-games, album and the games by class name; by default all of them.
The launch time of home is that of the application, without its two waits.

  --json            print a list of objects in place of the table
  --growth CLASS    print how much memory grows over 100 launches of a game and returns from it
  --backend         print how long a log-in to the back end waits beside slow, idle and malformed clients,
                    against its budget; exits with 1 if one waits longer
  --uploads         print how many one-play uploads a second the back end stores for 1, 8 and 64 clients
)";

/// In a process of its own, so that the screen starts cold and the peak memory is its own.
std::optional<Figures> measureApart(const std::string& screen) {
    // The figures cross the pipe as raw bytes, so `Figures` must stay free of pointers, strings
    // and containers: an address from the child means nothing in the parent.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return std::nullopt;
    const auto [reading, writing] = ends;
    Figures figures;
    if (fork() == 0) {
        try {
            figures = measure(screen);
            // `_exit` ends the child on the spot, without flushing output buffers or running exit
            // handlers copied from the parent. It also keeps the child from returning into the
            // loop of `report` and measuring the remaining screens itself.
            _exit(write(writing, &figures, sizeof figures) < 0);
        } catch (const std::exception& error) {
            std::cerr << "bench: " << error.what() << '\n';
            _exit(1);
        }
    }
    // As long as the parent holds a writing end, `read` would not see the end of the pipe, and a
    // child that died without writing would leave it waiting for good.
    close(writing);
    // A child that failed has written nothing, so `read` gives 0 and the screen counts as not
    // measured.
    const bool complete = read(reading, &figures, sizeof figures) == sizeof figures;
    close(reading);
    // Collects the ended child, so that none is left as a zombie when the next screen starts.
    wait(nullptr);
    return complete ? std::optional(figures) : std::nullopt;
}

/// Returns whether every wait is within its budget.
bool reportBackend() {
    bool within = true;
    std::cout << std::left << std::setw(40) << "beside" << std::right << std::setw(10) << "waited_ms"
              << std::setw(10) << "budget" << '\n';
    for (const Wait& wait : measureBackend()) {
        // A wait of exactly the budget still counts as within it.
        const bool over = wait.waited > wait.budget;
        within = within && !over;
        std::cout << std::left << std::setw(40) << wait.beside << std::right << std::setw(10)
                  << wait.waited.count() << std::setw(10) << wait.budget.count() << (over ? "  over" : "")
                  << '\n'
                  << std::flush;
    }
    return within;
}

/// Returns whether every screen could be measured.
bool report(const std::vector<std::string>& screens, bool asJson) {
    if (!asJson) std::cout << tableHeader() << '\n' << std::flush;
    std::vector<Row> rows;
    for (const std::string& screen : screens) {
        // A screen that fails is named on the error stream and left out of the rows, and the
        // others still get their turn. The shorter list of rows then makes the result false.
        if (const auto figures = measureApart(screen)) {
            rows.push_back({screen, *figures});
            if (!asJson) std::cout << tableLine(rows.back()) << '\n' << std::flush;
        } else {
            std::cerr << "bench: could not measure " << screen << '\n';
        }
    }
    if (asJson) std::cout << toJson(rows) << '\n';
    return rows.size() == screens.size();
}

// The modes match only as the whole command line, after `--help`, which wins wherever it stands.
// Anything else is taken as screen names, so `--backend home` ends in the error that `--backend`
// is unknown.
bool run(std::vector<std::string> arguments) {
    if (std::erase(arguments, "--help") > 0) {
        std::cout << USAGE;
        return true;
    }
    if (arguments.size() == 2 && arguments.front() == "--growth") {
        std::cout << std::fixed << std::setprecision(1) << memoryGrowthMb(arguments.back()) << " MB\n";
        return true;
    }
    if (arguments.size() == 1 && arguments.front() == "--backend") return reportBackend();
    if (arguments.size() == 1 && arguments.front() == "--uploads") {
        for (const int clients : {1, 8, 64}) {
            std::cout << std::setw(3) << clients << " clients: " << std::fixed << std::setprecision(0)
                      << uploadsASecond(clients, std::chrono::seconds(5)) << " uploads a second\n"
                      << std::flush;
        }
        return true;
    }
    const bool asJson = std::erase(arguments, "--json") > 0;
    const std::vector<std::string> known = screenNames();
    // All names are checked before the first measurement, so that a misspelt last one does not
    // cost the time of those before it.
    for (const std::string& name : arguments) {
        if (std::ranges::count(known, name) == 0)
            throw std::invalid_argument(name + " is unknown; try --help");
    }
    return report(arguments.empty() ? known : arguments, asJson);
}

}  // namespace
}  // namespace velko::bench

int main(int argc, char** argv) {
    // Comes before any fork, so the children start out from the state it leaves.
    velko::host::returnLargeBlocks();
    try {
        return velko::bench::run({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
