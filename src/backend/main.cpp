/*
 * Runs the back end as a program of its own: the command line and two environment variables become
 * an Options, a Server is built from it, and the main thread then sleeps until SIGINT or SIGTERM.
 * A bad option throws up to main, which prints the message and exits with a failure code.
 */
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>

#include "backend/Server.h"

namespace {

using velko::backend::Options;

constexpr const char* USAGE = R"(Usage: ./dev backend --port N --storage DIR [--trusted-proxies LIST]

Runs the embedded back end alone until it is interrupted. Each function is at http://127.0.0.1:N/ plus its
name. The administrator is taken from VELKOQZ_ADMIN_ID and VELKOQZ_ADMIN_PIN in the environment.

--trusted-proxies  addresses and ranges, joined by commas (127.0.0.1,10.0.0.0/8), of the reverse proxies in
                   front of the server: a request from one of them is counted under the client's address that
                   its Forwarded or X-Forwarded-For header names. None by default.
)";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The uint16_t makes from_chars refuse 65536 as out of range, and "80a" fails because parsing ends
// before the last character. An empty text or a minus sign is refused too, while 0 passes.
int parsePort(const std::string& text) {
    uint16_t port = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, port);
    if (error != std::errc() || end != last) throw std::invalid_argument("not a port: " + text);
    return port;
}

Options parseOptions(std::span<char*> arguments) {
    // Resolved through the running executable, so the catalogue's path does not depend on the
    // working directory.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Options options{.catalogue = programFolder / "../share/velkoqz/main/policy.xml",
                    .randomPrefix = false,
                    .adminId = environment("VELKOQZ_ADMIN_ID"),
                    .adminPin = environment("VELKOQZ_ADMIN_PIN")};
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string name = arguments[0];
        if (name != "--port" && name != "--storage" && name != "--trusted-proxies") {
            throw std::invalid_argument("unknown option: " + name);
        }
        // The loop steps by two, so a name without its value must be caught here, before
        // arguments[1] is read.
        if (arguments.size() < 2) throw std::invalid_argument(name + " needs a value");
        if (name == "--port") {
            options.port = parsePort(arguments[1]);
        } else if (name == "--trusted-proxies") {
            for (std::string_view rest = arguments[1]; !rest.empty();) {
                const size_t comma = std::min(rest.find(','), rest.size());
                // With no comma left, `comma` is the remaining length and the last entry is taken
                // whole. Empty entries are passed over: "a,,b" gives two.
                if (comma > 0) options.trustedProxies.emplace_back(rest.substr(0, comma));
                // remove_prefix must not go past the end, as comma + 1 would after the last entry.
                rest.remove_prefix(std::min(comma + 1, rest.size()));
            }
        } else {
            options.storage = arguments[1];
        }
    }
    if (options.storage.empty()) throw std::invalid_argument("--storage is needed");
    return options;
}

void serveUntilInterrupted(const Options& options) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before the server's threads start, so that only sigwait receives them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The storage holds the accounts, as the application's own folder does: for the user alone.
    std::filesystem::create_directories(options.storage);
    // Set apart from the creation, so that a folder that already existed is narrowed too.
    std::filesystem::permissions(options.storage, std::filesystem::perms::owner_all);
    const velko::backend::Server server(options);
    std::cout << "Listening at " << server.baseUrl() << '\n' << std::flush;
    int received = 0;
    // Keeps `server` alive; once a signal arrives, the return destroys it.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    try {
        serveUntilInterrupted(parseOptions(std::span(argv, argc).subspan(1)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "backend: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
