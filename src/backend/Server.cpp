#include "backend/Server.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <csignal>
#include <future>
#include <iostream>
#include <mutex>

#include "backend/Arrivals.h"
#include "backend/Functions.h"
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
/// How long an answer may take to leave.
constexpr std::chrono::seconds SENDING_TIME = 5s;

constexpr int FORBIDDEN = 403;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int TOO_MANY_REQUESTS = 429;
constexpr int SERVER_ERROR = 500;

constexpr std::string_view BEARER = "Bearer ";

/// Errands of the request being answered on this thread, run once its answer has gone.
thread_local std::vector<Functions::Errand> errandsAfterAnswer;

/// Runs each task at once, on the thread that accepts connections.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// A request that has come whole, then the rest of its connection, which has until its deadline to come.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(int socket, std::string received, Arrivals::Deadline deadline)
        : _socket(socket), _received(std::move(received)), _deadline(deadline) {}

    bool is_readable() const override { return _read < _received.size() || waitFor(POLLIN, untilDeadline()); }
    bool is_writable() const override { return waitFor(POLLOUT, SENDING_TIME); }

    ssize_t read(char* data, size_t size) override {
        if (_read < _received.size()) {
            const size_t count = std::min(size, _received.size() - _read);
            std::copy_n(_received.data() + _read, count, data);
            _read += count;
            return static_cast<ssize_t>(count);
        }
        return waitFor(POLLIN, untilDeadline()) ? recv(_socket, data, size, 0) : -1;
    }

    using httplib::Stream::write;
    ssize_t write(const char* data, size_t size) override {
        return is_writable() ? send(_socket, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { name(false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { name(true, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    std::chrono::milliseconds untilDeadline() const {
        return std::chrono::ceil<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
    }

    bool waitFor(short event, std::chrono::milliseconds time) const {
        if (time <= 0ms) return false;
        pollfd polled{_socket, event, 0};
        int ready = 0;
        while ((ready = poll(&polled, 1, static_cast<int>(time.count()))) < 0 && errno == EINTR) {
        }
        return ready > 0 && (polled.revents & event) != 0;
    }

    void name(bool local, std::string& ip, int& port) const {
        Endpoint end = endpointOf(_socket, local);
        ip = std::move(end.address);
        port = end.port;
    }

    int _socket;
    std::string _received;
    size_t _read = 0;
    Arrivals::Deadline _deadline;
};

/// httplib's server, whose workers get a connection only once its request has come whole, so that a client
/// that is slow, or silent, holds no worker and keeps nobody waiting.
class HttpServer final : public httplib::Server {
public:
    explicit HttpServer(std::chrono::milliseconds arrival)
        : _workers(std::make_unique<httplib::ThreadPool>(WORKER_THREADS)),
          _arrivals(std::make_unique<Arrivals>(
              Arrivals::Limits{.arrival = arrival,
                               .perAddress = WAITING_PER_ADDRESS,
                               .all = WAITING_IN_ALL,
                               .headBytes = MAX_HEAD_BYTES,
                               .bodyBytes = MAX_BODY_BYTES},
              [this](int socket, std::string received, Arrivals::Deadline deadline) {
                  _workers->enqueue([this, socket, received = std::move(received), deadline]() mutable {
                      serve(socket, std::move(received), deadline);
                  });
              })) {
        new_task_queue = [] { return std::make_unique<AtOnce>().release(); };
    }

    /// A burst of connections waits in the queue of the listening socket rather than being turned away.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    ~HttpServer() override { finish(); }

    /// After `stop`: answers what has come whole, and closes the rest.
    void finish() {
        _arrivals.reset();
        if (_workers) _workers->shutdown();
        _workers.reset();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        _arrivals->admit(socket);
        return true;
    }

    void serve(int socket, std::string received, Arrivals::Deadline deadline) {
        {
            ArrivedStream stream(socket, std::move(received), deadline);
            bool closed = false;
            process_request(stream, true, closed, nullptr);
            ::shutdown(socket, SHUT_RDWR);
            ::close(socket);
        }
        for (const auto& errand : std::exchange(errandsAfterAnswer, {})) errand();
    }

    std::unique_ptr<httplib::ThreadPool> _workers;
    std::unique_ptr<Arrivals> _arrivals;
};

Language languageOf(const httplib::Request& request) {
    return preferredLanguage(request.get_header_value("Accept-Language"));
}

httplib::Params parseForm(const std::string& body) {
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return fields;
}

/// The request object is the body itself, or the form field `data`.
Json parseRequest(const std::string& body) {
    const auto parse = [](const std::string& text) { return Json::parse(text, nullptr, false); };
    if (Json request = parse(body); !request.is_discarded()) return request;
    const httplib::Params form = parseForm(body);
    const auto data = form.find("data");
    return data == form.end() ? Json() : parse(data->second);
}

void sendJson(httplib::Response& response, const Json& reply) {
    response.set_content(reply.dump(), "application/json");
}

/// Empty without one.
std::string sessionOf(const httplib::Request& request) {
    const std::string authorization = request.get_header_value("Authorization");
    return authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "";
}

/// An error status, which the application takes for "try again later": a held log-in is not a wrong password,
/// and does not sign a device out.
void sendHeld(httplib::Response& response, const Held& held) {
    response.status = TOO_MANY_REQUESTS;
    response.set_header("Retry-After", std::to_string(held.wait.count()));
    sendJson(response, Functions::refusal());
}

void sendPage(httplib::Response& response, const Site::Page& page) {
    if (page.denied) response.status = FORBIDDEN;
    response.set_content(page.html, "text/html; charset=utf-8");
}

/// Answers with an error status, which the application takes for "try again later" and not for a refusal.
void reportFault(const httplib::Request&, httplib::Response& response, std::exception_ptr fault) {
    response.status = SERVER_ERROR;
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        std::cerr << "velkoqz: " << error.what() << '\n';
    }
}

/// Returns the base address.
std::string bindToLoopback(HttpServer& http, int port, const std::string& prefix) {
    // httplib's own choice, SO_REUSEPORT, would let another process listen on the same port.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0                           ? http.bind_to_any_port(LOOPBACK)
                      : http.bind_to_port(LOOPBACK, port) ? port
                                                          : -1;
    if (bound < 0) throw std::runtime_error("the back end cannot listen on port " + std::to_string(port));
    http.widenBacklog();
    return "http://" + std::string(LOOPBACK) + ":" + std::to_string(bound) + prefix;
}

}  // namespace

class Server::Listener {
public:
    explicit Listener(const Options& options);
    ~Listener();

    const std::string& baseUrl() const { return _baseUrl; }

private:
    using Handler = std::function<void(const httplib::Request&, const std::string& body, httplib::Response&)>;
    using PageMaker = Site::Page (Site::*)(const Site::Visit&);

    void configure();
    void routeFunctions();
    void routePages();
    void route(Functions::Method method, const std::string& path, const Handler& handler);

    Catalogue _catalogue;
    Database _database;
    HttpServer _http;
    std::string _prefix;
    std::string _baseUrl;
    Accounts _accounts;
    Functions _functions;
    Site _site;
    /// Requests are answered one at a time, which also keeps to the memory of one password hash.
    std::mutex _turn;
    std::future<bool> _listening;
};

Server::Listener::Listener(const Options& options)
    : _catalogue(readCatalogue(options.catalogue)),
      _database(options.storage / "backend.db"),
      _http(options.arrival),
      _prefix(options.randomPrefix ? "/" + randomToken() + "/" : "/"),
      _baseUrl(bindToLoopback(_http, options.port, _prefix)),
      _accounts(_database, options, _baseUrl),
      _functions(_database, _accounts, _catalogue, options),
      _site(_database, _accounts, _catalogue) {
    configure();
    routeFunctions();
    routePages();
    _listening = std::async(std::launch::async, [this] { return _http.listen_after_bind(); });
    // A stop that came before the loop runs would be lost.
    while (!_http.is_running()) {
        if (_listening.wait_for(1ms) == std::future_status::ready) {
            throw std::runtime_error("the back end cannot accept connections");
        }
    }
}

Server::Listener::~Listener() {
    _http.stop();
    _listening.wait();
    _http.finish();
}

void Server::Listener::configure() {
    _http.set_tcp_nodelay(true);
    _http.set_payload_max_length(MAX_BODY_BYTES);
    _http.set_exception_handler(reportFault);
    // Addresses hold secrets here, so no page is kept, names its address to another, or loads anything.
    _http.set_default_headers({
        {"Cache-Control", "no-store"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'"},
    });
}

void Server::Listener::routeFunctions() {
    for (const Functions::Function& function : Functions::all()) {
        route(function.method, function.name, [this, &function](auto& request, auto& body, auto& response) {
            const Json object =
                function.method == Functions::Method::get ? Json::object() : parseRequest(body);
            try {
                sendJson(response,
                         _functions.call(function, object,
                                         {languageOf(request), request.remote_addr, sessionOf(request)}));
            } catch (const Held& held) {
                sendHeld(response, held);
            }
            for (auto& errand : _functions.takeErrands()) {
                errandsAfterAnswer.push_back([this, errand = std::move(errand)] {
                    const std::scoped_lock lock(_turn);
                    errand();
                });
            }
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
        route(Functions::Method::get, path, [this, make](auto& request, auto&, auto& response) {
            sendPage(response, (_site.*make)({languageOf(request), request.params, request.remote_addr}));
        });
    }
    route(Functions::Method::post, "views/reset.html", [this](auto& request, auto& body, auto& response) {
        sendPage(response, _site.resetPassword({languageOf(request), parseForm(body), request.remote_addr}));
    });
}

void Server::Listener::route(Functions::Method method, const std::string& path, const Handler& handler) {
    const auto answer = [this, handler](auto& request, const std::string& body, auto& response) {
        const std::scoped_lock lock(_turn);
        handler(request, body, response);
    };
    if (method == Functions::Method::get) {
        _http.Get(_prefix + path, [answer](auto& request, auto& response) { answer(request, "", response); });
        return;
    }
    // The body is read here because httplib's own limit misses chunked and compressed bodies.
    _http.Post(_prefix + path, [answer](auto& request, auto& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* data, size_t size) {
            return body.append(data, size).size() <= MAX_BODY_BYTES;
        };
        if (!request.is_multipart_form_data() && read(append)) return answer(request, body, response);
        if (body.size() > MAX_BODY_BYTES) response.status = PAYLOAD_TOO_LARGE;
        sendJson(response, Functions::refusal());
    });
}

// A write to a client that has hung up, or to the watcher's pipe as it closes, must fail with an error rather
// than end the process that hosts the back end.
Server::Server(const Options& options) {
    std::signal(SIGPIPE, SIG_IGN);
    _listener = std::make_unique<Listener>(options);
}

Server::~Server() = default;

std::string Server::baseUrl() const {
    return _listener->baseUrl();
}

}  // namespace velko::backend
