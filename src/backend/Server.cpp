#include "backend/Server.h"

#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <random>

#include "backend/Functions.h"
#include "backend/HttpServer.h"
#include "backend/Site.h"

namespace velko::backend {
namespace {

using namespace std::chrono_literals;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t WORKER_THREADS = 4;
constexpr size_t MAX_BODY_BYTES = 1 << 20;
constexpr size_t MAX_HEAD_BYTES = 16 << 10;
/// Connections whose requests have not come whole yet. Each costs a descriptor of the application's process.
constexpr size_t WAITING_PER_ADDRESS = 128;
constexpr size_t WAITING_IN_ALL = 512;
/// Requests that have come whole: a class of 40 behind one address logs in at the same moment, at a log-in's
/// cost those in the queue are answered within two seconds, and bodies near the largest fill their bytes at
/// four.
constexpr size_t QUEUED_PER_ADDRESS = 48;
constexpr size_t QUEUED_PER_CREDENTIAL = 8;
constexpr size_t QUEUED_IN_ALL = 96;
constexpr size_t QUEUED_BYTES_PER_ADDRESS = 4 * MAX_BODY_BYTES;
constexpr size_t QUEUED_BYTES_IN_ALL = 16 * MAX_BODY_BYTES;
/// For the database's files, the outbox and, in the application, what it opens while it runs.
constexpr size_t DESCRIPTORS_KEPT = 48;
/// How long an answer may take to leave.
constexpr std::chrono::seconds SENDING_TIME = 5s;
constexpr std::pair<int, int> ERRAND_DELAY_MS = {50, 400};

constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int TOO_MANY_REQUESTS = 429;

constexpr std::string_view BEARER = "Bearer ";

// Addresses hold secrets here, so no page is kept, names its address to another, loads anything or is framed.
const std::vector<std::pair<std::string, std::string>> SAFE_HEADERS = {
    {"Cache-Control", "no-store"},
    {"Referrer-Policy", "no-referrer"},
    {"Content-Security-Policy",
     "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
};

Language languageOf(const HttpRequest& request) {
    return preferredLanguage(request.header("Accept-Language"));
}

/// The request object is the body itself or, where the function takes one, the form field `data`.
Json parseRequest(const std::string& body, bool takesForm) {
    const auto parse = [](const std::string& text) { return Json::parse(text, nullptr, false); };
    if (Json request = parse(body); !request.is_discarded()) return request;
    if (!takesForm) return Json();
    const FormFields form = decodeForm(body);
    const auto data = form.find("data");
    return data == form.end() ? Json() : parse(data->second);
}

HttpAnswer json(const Json& reply) {
    return {.contentType = "application/json", .body = reply.dump()};
}

/// Empty without one.
std::string sessionOf(const HttpRequest& request) {
    const std::string authorization = request.header("Authorization");
    return authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "";
}

/// An error status, which the application takes for "try again later": a held log-in is not a wrong password,
/// and does not sign a device out.
HttpAnswer held(const Held& held) {
    HttpAnswer answer = json(Functions::refusal());
    answer.status = TOO_MANY_REQUESTS;
    answer.headers.emplace_back("Retry-After", std::to_string(held.wait.count()));
    return answer;
}

HttpAnswer page(const Site::Page& page) {
    return {.status = page.denied ? FORBIDDEN : 200,
            .contentType = "text/html; charset=utf-8",
            .body = page.html};
}

/// Errands wait a while, so that their work, such as writing a reset link for an address that has an account,
/// falls on no request in particular: neither the next one nor any other tells what they did.
std::chrono::milliseconds errandDelay() {
    thread_local std::mt19937 random{std::random_device()()};
    return std::chrono::milliseconds(
        std::uniform_int_distribution(ERRAND_DELAY_MS.first, ERRAND_DELAY_MS.second)(random));
}

/// A browser names the site of the page that sends a request; the application's own come from no page. So a
/// form of another site cannot post a log-in or a deletion to the back end.
bool isFromAnotherSite(const HttpRequest& request, const std::string& origin) {
    const std::string from = request.header("Origin");
    const std::string site = request.header("Sec-Fetch-Site");
    return (!from.empty() && from != origin) || (!site.empty() && site != "same-origin" && site != "none");
}

bool isMultipart(const HttpRequest& request) {
    return request.header("Content-Type").starts_with("multipart/form-data");
}

/// A lock that is taken in the order that it was asked for, so that the order in which the workers take the
/// requests, each sender in turn, is the order in which they are answered.
class Turn {
public:
    void lock() {
        std::unique_lock guard(_mutex);
        const uint64_t ticket = _next++;
        _changed.wait(guard, [&] { return _serving == ticket; });
    }
    void unlock() {
        {
            const std::scoped_lock guard(_mutex);
            ++_serving;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    uint64_t _next = 0;
    uint64_t _serving = 0;
};

}  // namespace

class Server::Listener {
public:
    explicit Listener(const Options& options);

    const std::string& baseUrl() const { return _baseUrl; }

private:
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;
    using PageMaker = Site::Page (Site::*)(const Site::Visit&);

    void routeFunctions();
    void routePages();
    void route(Functions::Method method, const std::string& path, Handler handler);
    HttpAnswer answer(const HttpRequest& request);

    Catalogue _catalogue;
    Database _database;
    std::string _prefix;
    std::map<std::pair<Functions::Method, std::string>, Handler> _routes;
    /// Requests are answered one at a time, which also keeps to the memory of one password hash.
    Turn _turn;
    std::string _baseUrl;
    std::string _origin;  ///< "http://127.0.0.1:PORT"
    // Made once the port is known, which their links name.
    std::optional<Accounts> _accounts;
    std::optional<Functions> _functions;
    std::optional<Site> _site;
    /// Last, so that its workers have stopped before what they use goes.
    HttpServer _http;
};

Server::Listener::Listener(const Options& options)
    : _catalogue(readCatalogue(options.catalogue)),
      _database(options.storage / "backend.db"),
      _prefix(options.randomPrefix ? "/" + randomToken() + "/" : "/"),
      _http({.arrival = options.arrival,
             .sending = SENDING_TIME,
             .headBytes = MAX_HEAD_BYTES,
             .bodyBytes = MAX_BODY_BYTES,
             .admission = {.waitingPerAddress = WAITING_PER_ADDRESS,
                           .waitingInAll = WAITING_IN_ALL,
                           .queuedPerAddress = QUEUED_PER_ADDRESS,
                           .queuedPerCredential = QUEUED_PER_CREDENTIAL,
                           .queuedInAll = QUEUED_IN_ALL,
                           .queuedBytesPerAddress = QUEUED_BYTES_PER_ADDRESS,
                           .queuedBytesInAll = QUEUED_BYTES_IN_ALL,
                           .descriptorsKept = DESCRIPTORS_KEPT},
             .workers = WORKER_THREADS},
            TrustedProxies(options.trustedProxies),
            [this](const HttpRequest& request) { return answer(request); }) {
    routeFunctions();
    routePages();
    const int port = _http.listen(LOOPBACK, options.port);
    _origin = "http://" + std::string(LOOPBACK) + ":" + std::to_string(port);
    _baseUrl = _origin + _prefix;
    _accounts.emplace(_database, options, _baseUrl);
    _functions.emplace(_database, *_accounts, _catalogue, options);
    _site.emplace(_database, *_accounts, _catalogue);
    _http.start();
}

HttpAnswer Server::Listener::answer(const HttpRequest& request) {
    const auto method = request.method == "GET"    ? std::optional(Functions::Method::get)
                        : request.method == "POST" ? std::optional(Functions::Method::post)
                                                   : std::nullopt;
    const auto route = method ? _routes.find({*method, request.path}) : _routes.end();
    HttpAnswer answer;
    if (route == _routes.end()) {
        answer.status = NOT_FOUND;
    } else {
        answer = route->second(request);
    }
    answer.headers.insert(answer.headers.begin(), SAFE_HEADERS.begin(), SAFE_HEADERS.end());
    return answer;
}

void Server::Listener::routeFunctions() {
    for (const Functions::Function& function : Functions::all()) {
        route(function.method, function.name, [this, &function](const HttpRequest& request) {
            if (isFromAnotherSite(request, _origin)) {
                HttpAnswer refused = json(Functions::refusal());
                refused.status = FORBIDDEN;
                return refused;
            }
            if (function.method == Functions::Method::post && isMultipart(request)) {
                return json(Functions::refusal());
            }
            const Json object = function.method == Functions::Method::get
                                    ? Json::object()
                                    : parseRequest(request.body, function.takesForm);
            const Functions::Caller caller{languageOf(request), request.address, sessionOf(request)};
            if (function.alone) return json(_functions->call(function, object, caller));
            const std::scoped_lock lock(_turn);
            HttpAnswer answer;
            try {
                answer = json(_functions->call(function, object, caller));
            } catch (const Held& wait) {
                answer = held(wait);
            }
            for (auto& errand : _functions->takeErrands()) {
                answer.afterwards.push_back([this, errand = std::move(errand)] {
                    const std::scoped_lock lock(_turn);
                    errand();
                });
                answer.afterwardsDelay = errandDelay();
            }
            return answer;
        });
    }
}

void Server::Listener::routePages() {
    const std::map<std::string, PageMaker> pages = {
        {"views/play.html", &Site::help},        {"views/support.html", &Site::support},
        {"views/cognara.html", &Site::analysis}, {"views/close", &Site::closed},
        {"views/reset.html", &Site::resetForm},
    };
    for (const auto& [path, make] : pages) {
        route(Functions::Method::get, path, [this, make](const HttpRequest& request) {
            const std::scoped_lock lock(_turn);
            return page((*_site.*make)({languageOf(request), request.query, request.address}));
        });
    }
    route(Functions::Method::post, "views/reset.html", [this](const HttpRequest& request) {
        if (isFromAnotherSite(request, _origin)) return HttpAnswer{.status = FORBIDDEN};
        const std::scoped_lock lock(_turn);
        return page(_site->resetPassword({languageOf(request), decodeForm(request.body), request.address}));
    });
}

void Server::Listener::route(Functions::Method method, const std::string& path, Handler handler) {
    _routes.emplace(std::pair(method, _prefix + path), std::move(handler));
}

// A write to a client that has hung up, or beyond the file-size limit, must fail with an error rather than
// end the process that hosts the back end.
Server::Server(const Options& options) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    _listener = std::make_unique<Listener>(options);
}

Server::~Server() = default;

std::string Server::baseUrl() const {
    return _listener->baseUrl();
}

}  // namespace velko::backend
