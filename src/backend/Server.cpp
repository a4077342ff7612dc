#include "backend/Server.h"

#include <httplib.h>

#include <future>
#include <iostream>
#include <mutex>

#include "backend/Functions.h"
#include "backend/Site.h"

namespace velko::backend {
namespace {

using namespace std::chrono_literals;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t WORKER_THREADS = 4;
constexpr size_t MAX_BODY_BYTES = 1 << 20;
/// Browsers open connections ahead of need; this bounds how long one holds a worker, or the shutdown.
constexpr time_t IDLE_CONNECTION_SECONDS = 1;

constexpr int FORBIDDEN = 403;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int SERVER_ERROR = 500;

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
std::string bindToLoopback(httplib::Server& http, int port, const std::string& prefix) {
    // httplib's own choice, SO_REUSEPORT, would let another process listen on the same port.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0                           ? http.bind_to_any_port(LOOPBACK)
                      : http.bind_to_port(LOOPBACK, port) ? port
                                                          : -1;
    if (bound < 0) throw std::runtime_error("the back end cannot listen on port " + std::to_string(port));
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
    httplib::Server _http;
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
}

void Server::Listener::configure() {
    _http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WORKER_THREADS).release(); };
    _http.set_keep_alive_max_count(1);
    _http.set_keep_alive_timeout(IDLE_CONNECTION_SECONDS);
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
            sendJson(response, _functions.call(function, object, languageOf(request)));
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
            sendPage(response, (_site.*make)({languageOf(request), request.params}));
        });
    }
    route(Functions::Method::post, "views/reset.html", [this](auto& request, auto& body, auto& response) {
        sendPage(response, _site.resetPassword({languageOf(request), parseForm(body)}));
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

Server::Server(const Options& options) : _listener(std::make_unique<Listener>(options)) {}

Server::~Server() = default;

std::string Server::baseUrl() const {
    return _listener->baseUrl();
}

}  // namespace velko::backend
