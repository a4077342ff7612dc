/*
 * Starts back ends inside this process and times requests to them over raw connections. A Stage
 * owns a server, its folder and one account, and each scenario builds its own, so that the
 * connections and data of one do not weigh on the next. The log-in scenarios run one after
 * another, which matters because one of them lowers the descriptor limit of the whole process. The
 * upload measurement signs its devices in first, then lets one thread per device send plays until
 * the time or the plays run out.
 */
#include "bench/Backend.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>

#include "backend/RawConnection.h"
#include "backend/Server.h"

namespace velko::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using backend::RawConnection;
using Clock = std::chrono::steady_clock;

const std::string EMAIL = "bench@example.org";
const std::string PASSWORD = "honey&bee+1";

std::chrono::milliseconds since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

bool succeeds(const std::string& answer) {
    return answer.find("\"succeded\"") != std::string::npos;
}

/// A back end with one account, in a folder of its own.
class Stage {
public:
    explicit Stage(std::chrono::milliseconds arrival = 10s) {
        std::string folder = fs::temp_directory_path() / "velkoqz-bench-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for the back end");
        _options = {.storage = folder, .arrival = arrival, .cheapHashing = true};
        _options.catalogue = _options.storage / "policy.xml";
        // The stream is a temporary, so the file is written and closed before the server starts
        // with these options.
        std::ofstream(_options.catalogue) << R"(<data><source>
            <activity no="1" className="attention.arrowswipe.ArrowSwipe" fullscore="100"/></source></data>)";
        _server.emplace(_options);
        const std::string url = _server->baseUrl();
        // The search starts behind the two slashes of the scheme, so it finds the one that ends
        // the port. With port 8080 and path /api/, stoi reads 8080 and stops at the slash, and the
        // prefix becomes /api/.
        const std::size_t path = url.find('/', std::size("http://"));
        port = std::stoi(url.substr(url.rfind(':', path) + 1));
        prefix = url.substr(path);
        const nlohmann::json enrolment = {
            {"email", EMAIL},          {"password", PASSWORD},      {"nickname", "Mina"},
            {"startDate", "20260302"}, {"installDate", "20260302"}, {"period", 1}};
        if (!succeeds(backend::sendRaw(port, prefix + "appEnrollUser", enrolment.dump())->answer()))
            throw std::runtime_error("the back end enrolled nobody");
    }
    ~Stage() {
        // The server goes before the folder that it stores in. Errors of the removal are dropped,
        // as a destructor must not throw.
        _server.reset();
        std::error_code ignored;
        fs::remove_all(_options.storage, ignored);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// From sending the request to the end of the answer.
    std::chrono::milliseconds logIn() const {
        const auto start = Clock::now();
        const std::string body = nlohmann::json{{"email", EMAIL}, {"password", PASSWORD}}.dump();
        // A refused log-in throws, so that a quick refusal cannot pass for a short wait.
        if (!succeeds(backend::sendRaw(port, prefix + "appLoginUser", body)->answer()))
            throw std::runtime_error("a log-in failed");
        return since(start);
    }

    int port = 0;
    std::string prefix;

private:
    backend::Options _options;
    std::optional<backend::Server> _server;
};

std::chrono::milliseconds besideSlowAndIdleClients() {
    const Stage stage(1min);
    std::vector<std::unique_ptr<RawConnection>> others;
    for (int i = 0; i < 4; ++i) {
        others.push_back(std::make_unique<RawConnection>(stage.port));
        // The headers lack the blank line that ends them, so these four requests stay unfinished
        // while the log-in is timed. The 600 connections below send nothing.
        others.back()->send("POST " + stage.prefix + "appLoginUser HTTP/1.1\r\nHost: x\r\n");
    }
    for (int i = 0; i < 600; ++i) others.push_back(std::make_unique<RawConnection>(stage.port));
    return stage.logIn();
}

struct Malformed {
    std::string text;
    bool answered;  ///< at once, with an error; else it waits for the rest
};

/// Requests that a reader in front of the server may judge otherwise than the server does.
std::vector<Malformed> malformedRequests(const std::string& prefix) {
    const std::string head = "POST " + prefix + "appLoginUser HTTP/1.1\r\nHost: x\r\n";
    // 17 << 10 is 17408 bytes, 1 KiB over 16 KiB. In the first chunked request the size 10 is
    // hexadecimal, so 16 bytes are due: the 11 x's and the 5 bytes of what looks like the last
    // chunk fill it exactly, and the end of the body is still to come. That is why this request
    // alone is marked as waiting.
    return {{head + "X-Long: " + std::string(17 << 10, 'x'), true},
            {"GET /" + std::string(17 << 10, 'x'), true},
            {head + "Content-Length: +100\r\n\r\n", true},
            {head + "Content-Length: 2000000\r\n\r\n", true},
            {head + "Transfer-Encoding: chunked\r\n\r\n10\r\n" + std::string(11, 'x') + "0\r\n\r\n", false},
            {head + "Transfer-Encoding: identity\r\nContent-Length: 5\r\n\r\n{}", true},
            {head + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n{}", true},
            {head + "Content-Length: 5\r\nTransfer-Encoding: gzip, chunked\r\n\r\n{}", true},
            {head + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", true}};
}

/// The longest of a log-in beside eight of each malformed request, and of one of those answered and closed.
std::pair<std::chrono::milliseconds, std::chrono::milliseconds> besideMalformedRequests() {
    const Stage stage(1min);
    std::chrono::milliseconds logIn{};
    std::chrono::milliseconds closed{};
    for (const Malformed& request : malformedRequests(stage.prefix)) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < 8; ++i) {
            connections.push_back(std::make_unique<RawConnection>(stage.port));
            connections.back()->send(request.text);
        }
        logIn = std::max(logIn, stage.logIn());
        if (!request.answered) continue;
        for (const auto& connection : connections) {
            const auto start = Clock::now();
            connection->answer();
            closed = std::max(closed, since(start));
        }
    }
    return {logIn, closed};
}

/// With a hundred descriptors to spare, beside 200 idle clients of another process.
std::chrono::milliseconds atAHundredDescriptors() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    // The limit covers the descriptors already open, so the spare hundred come on top of those: 12
    // open give 112. Only the soft limit changes, which lets the process raise it again
    // afterwards.
    limit.rlim_cur = static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {})) + 100;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) throw std::runtime_error("cannot lower the descriptor limit");
    // Stays empty if the idle clients are not ready, so that the limit is restored before that is
    // reported. The inner block makes the stage and the clients end while the limit is still low.
    std::optional<std::chrono::milliseconds> waited;
    {
        const Stage stage;
        const backend::IdleClients idle(stage.port, 200);
        if (idle.ready()) waited = stage.logIn();
    }
    setrlimit(RLIMIT_NOFILE, &before);
    if (!waited) throw std::runtime_error("the idle clients did not start");
    return *waited;
}

/// Sends a request from `sender`, and gives back the answer's body.
struct Answer {
    // Zero where the answer does not start with a status line of HTTP/1.1.
    int status = 0;
    // A discarded value where the body is missing or is not JSON, so it takes an is_object() check
    // before reading.
    nlohmann::json body;
};

Answer answerTo(int port, const std::string& sender, const std::string& path, const nlohmann::json& body,
                const std::string& session = "") {
    const std::string text = body.dump();
    RawConnection connection(port, sender.c_str());
    std::string request = "POST " + path;
    request += " HTTP/1.1\r\nHost: x\r\n";
    if (!session.empty()) request += "Authorization: Bearer " + session + "\r\n";
    request += "Content-Type: application/json\r\nContent-Length: ";
    request += std::to_string(text.size());
    request += "\r\n\r\n";
    request += text;
    connection.send(request);
    const std::string answer = connection.answer();
    const std::size_t start = answer.find("\r\n\r\n");
    return {.status = answer.starts_with("HTTP/1.1 ") ? std::atoi(answer.c_str() + 9) : 0,
            .body = nlohmann::json::parse(start == std::string::npos ? "" : answer.substr(start + 4), nullptr,
                                          false)};
}

nlohmann::json ask(int port, const std::string& sender, const std::string& path, const nlohmann::json& body,
                   const std::string& session = "") {
    return answerTo(port, sender, path, body, session).body;
}

/// A date of the back end's form, `days` from today.
std::string dateFromToday(int days) {
    // Counts in whole days of UTC, so months and years carry over by themselves. 2 March 2026
    // becomes 20260302.
    const std::chrono::year_month_day date{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::days(days)};
    return std::to_string(static_cast<int>(date.year()) * 10000 +
                          static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
                          static_cast<int>(static_cast<unsigned>(date.day())));
}

}  // namespace

// Each client is a device of a family, with its own address, whose plays are spread over the days that the
// back end takes, as many as it takes a day.
double uploadsASecond(int clients, std::chrono::seconds time) {
    // There must be at least one client, as the number of accounts is a divisor, and 2 + client
    // must fit the last byte of an address. 40 clients share 16 accounts, at most 3 to each, so
    // each device may send 480 / 3 = 160 plays a day.
    constexpr int PLAYS_A_DAY = 480;
    const Stage stage;
    // No more accounts than the back end takes from one machine at a time; the devices beyond share them,
    // each signed in from its own address.
    const int accounts = std::min(clients, 16);
    // The devices of one family share what its account takes a day.
    const int playsADay = PLAYS_A_DAY / ((clients + accounts - 1) / accounts);
    for (int account = 0; account < accounts; ++account) {
        ask(stage.port, "127.0.0." + std::to_string(2 + account), stage.prefix + "appEnrollUser",
            {{"email", "family" + std::to_string(account) + "@example.org"},
             {"password", PASSWORD},
             {"nickname", "Mina"},
             {"startDate", dateFromToday(0)},
             {"installDate", dateFromToday(0)},
             {"period", 1}});
    }
    std::vector<std::string> sessions;
    for (int client = 0; client < clients; ++client) {
        const nlohmann::json signedIn =
            ask(stage.port, "127.0.0." + std::to_string(2 + client), stage.prefix + "appLoginUser",
                {{"email", "family" + std::to_string(client % accounts) + "@example.org"},
                 {"password", PASSWORD}});
        if (!signedIn.is_object() || !signedIn.contains("session"))
            throw std::runtime_error("a log-in failed");
        sessions.push_back(signedIn["session"].get<std::string>());
    }
    std::atomic<long> stored{0};
    std::mutex refusalsLock;
    std::map<std::string, long> refusals;  ///< by what the answer said
    // Set after the sign-ins, so that they take nothing from the measured time.
    const auto end = Clock::now() + time;
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        // The client number is copied because the loop changes it. The rest is shared by reference
        // and outlives the threads, which are joined below.
        threads.emplace_back([&, client] {
            const std::string sender = "127.0.0." + std::to_string(2 + client);
            const std::string email = "family" + std::to_string(client % accounts) + "@example.org";
            // Five days of plays, dated from two days ago to two days ahead: at 160 a day, plays 0
            // to 159 get -2 and plays 640 to 799 get 2. A device that runs out of plays stops
            // early.
            for (int play = 0; Clock::now() < end && play < 5 * playsADay; ++play) {
                // Devices of one account keep apart in their play times. With 16 accounts, clients
                // 3 and 19 share one and count from 1,000,000 and 2,000,000, while a device sends
                // at most 2400 plays.
                const auto [status, answer] =
                    answerTo(stage.port, sender, stage.prefix + "appUpdateGameData",
                             {{"email", email},
                              {"recordset",
                               {{{"PlayTime", 1'000'000 * (1 + client / accounts) + play},
                                 {"GameNo", 1},
                                 {"Score", 50},
                                 {"CalendarDate", dateFromToday(play / playsADay - 2)}}}}},
                             sessions[static_cast<std::size_t>(client)]);
                if (answer.is_object() && answer.value("result", "") == "succeded") {
                    ++stored;
                    continue;
                }
                // The back end serves so many requests of one machine at a time; a device that is turned away
                // tries the same play again a little later.
                {
                    const std::scoped_lock lock(refusalsLock);
                    ++refusals["status " + std::to_string(status) + " and \"" +
                               (answer.is_object() ? answer.value("result", "") : "") + "\""];
                }
                // Undoes the step of the loop, so the same play time goes out again and a refusal
                // uses up none of the plays.
                --play;
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    // The map is read without its lock below, which is right only once the threads have ended.
    for (std::thread& thread : threads) thread.join();
    for (const auto& [said, count] : refusals) {
        std::cerr << "bench: " << count << " uploads were turned away with " << said << ", and sent again\n";
    }
    // Uploads begun before the end and answered after it still count, over the seconds asked for.
    return static_cast<double>(stored) / static_cast<double>(time.count());
}

std::vector<Wait> measureBackend() {
    std::vector<Wait> waits;
    waits.push_back({"nobody", Stage().logIn(), 500ms});
    waits.push_back({"4 slow and 600 idle clients", besideSlowAndIdleClients(), 500ms});
    const auto [logIn, closed] = besideMalformedRequests();
    waits.push_back({"8 of each malformed request", logIn, 500ms});
    waits.push_back({"(each malformed one, to its close)", closed, 1500ms});
    waits.push_back({"200 idle clients, 100 descriptors", atAHundredDescriptors(), 1s});
    return waits;
}

}  // namespace velko::bench
