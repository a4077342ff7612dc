#include "backend/HttpServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <charconv>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "backend/Admission.h"

namespace velko::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr int BAD_REQUEST = 400;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int URI_TOO_LONG = 414;
constexpr int SERVER_ERROR = 500;
constexpr int SERVICE_UNAVAILABLE = 503;
/// What a client turned away for a full queue is asked to wait.
constexpr std::string_view RETRY_AFTER_SECONDS = "1";
/// How long accepting pauses when the process has no descriptor left: trying again at once would spin.
constexpr std::chrono::milliseconds ACCEPT_PAUSE{50};
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
/// After refusing a request that was still coming, what the client sends meanwhile is read and dropped for
/// this long, so that closing does not reset the connection before the client has read the answer.
constexpr std::chrono::seconds LINGER{1};

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowered(x) == lowered(y); });
}

std::string_view view(beast::string_view text) {
    return {text.data(), text.size()};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = lowered(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string decodeComponent(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// An IPv4 address as the IPv6 one that maps it, so that one comparison serves both.
std::array<unsigned char, 16> bytesOf(const asio::ip::address& address) {
    return address.is_v4() ? asio::ip::make_address_v6(asio::ip::v4_mapped, address.to_v4()).to_bytes()
                           : address.to_v6().to_bytes();
}

/// Every sender on the loopback range is this machine, and one household holds an IPv6 network of 64 bits
/// whole, so that each of its addresses is the same sender.
std::string senderName(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_v4() && address.to_v4().to_bytes()[0] == 127) return "127.0.0.1";
    if (address.is_loopback()) return "127.0.0.1";
    if (address.is_v4()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// An address as the headers write it: quoted or not, an IPv6 one in brackets, with a port or without.
/// "unknown" and the names that a proxy makes up to hide one are none.
std::optional<asio::ip::address> addressIn(std::string_view text) {
    text = trimmed(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (text.starts_with('[')) {
        text = text.substr(1, text.find(']') == std::string_view::npos ? 0 : text.find(']') - 1);
    } else if (std::ranges::count(text, ':') == 1) {
        text = text.substr(0, text.find(':'));
    }
    beast::error_code error;
    const auto address = asio::ip::make_address(std::string(text), error);
    return error ? std::nullopt : std::optional(address);
}

/// The values of every header of that name, one list.
std::vector<std::string_view> listIn(const Headers& headers, std::string_view name) {
    std::vector<std::string_view> items;
    for (const auto& [key, value] : headers) {
        if (!sameWord(key, name)) continue;
        for (std::string_view rest = value; !rest.empty();) {
            const size_t comma = std::min(rest.find(','), rest.size());
            items.push_back(trimmed(rest.substr(0, comma)));
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
    }
    return items;
}

/// The `for=` of each element of `Forwarded`; an element without one names nobody.
std::vector<std::string_view> forwardedFor(const Headers& headers) {
    std::vector<std::string_view> clients;
    for (std::string_view element : listIn(headers, "Forwarded")) {
        std::string_view client;
        for (std::string_view rest = element; !rest.empty();) {
            const size_t semicolon = std::min(rest.find(';'), rest.size());
            const std::string_view pair = trimmed(rest.substr(0, semicolon));
            if (pair.size() > 4 && sameWord(pair.substr(0, 4), "for=")) client = pair.substr(4);
            rest.remove_prefix(std::min(semicolon + 1, rest.size()));
        }
        clients.push_back(client);
    }
    return clients;
}

/// Whether the body's length is told in one way only: by `Content-Length`, or by chunks and nothing else.
/// A request that names another coding, or several, is read otherwise by some programs in front of a server.
bool isFramedPlainly(const http::request_parser<http::string_body>& parser) {
    const auto& head = parser.get();
    const auto codings = head.equal_range(http::field::transfer_encoding);
    const auto count = std::distance(codings.first, codings.second);
    return count == 0 || (count == 1 && sameWord(view(codings.first->value()), "chunked") &&
                          head.count(http::field::content_length) == 0);
}

/// The descriptors that the process may still open.
size_t descriptorsLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    std::error_code error;
    const auto open =
        static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {}));
    return limit.rlim_cur > open ? limit.rlim_cur - open : 0;
}

}  // namespace

FormFields decodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const size_t end = std::min(text.find('&'), text.size());
        const std::string_view field = text.substr(0, end);
        if (!field.empty()) {
            const size_t equals = std::min(field.find('='), field.size());
            fields.emplace(decodeComponent(field.substr(0, equals)),
                           decodeComponent(field.substr(std::min(equals + 1, field.size()))));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return fields;
}

std::string HttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (sameWord(key, name)) return value;
    }
    return "";
}

TrustedProxies::TrustedProxies(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        const size_t slash = std::min(entry.find('/'), entry.size());
        const auto address = addressIn(std::string_view(entry).substr(0, slash));
        int bits = address && address->is_v4() ? 32 : 128;
        if (address && slash < entry.size()) {
            const std::string_view length = std::string_view(entry).substr(slash + 1);
            const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bits);
            if (error != std::errc() || end != length.data() + length.size() || bits < 0 ||
                bits > (address->is_v4() ? 32 : 128)) {
                bits = -1;
            }
        }
        if (!address || bits < 0 || entry.find_first_of("[]\"") != std::string::npos) {
            throw std::invalid_argument("not an address or a range of them: " + entry);
        }
        _ranges.push_back({bytesOf(*address), address->is_v4() ? bits + 96 : bits});
    }
}

bool TrustedProxies::trusts(const std::string& text) const {
    const auto address = addressIn(text);
    if (!address) return false;
    const auto bytes = bytesOf(*address);
    return std::ranges::any_of(_ranges, [&](const Range& range) {
        for (int bit = 0; bit < range.bits; ++bit) {
            const auto mask = static_cast<unsigned char>(0x80 >> (bit % 8));
            if ((bytes[bit / 8] & mask) != (range.bytes[bit / 8] & mask)) return false;
        }
        return true;
    });
}

std::string TrustedProxies::senderOf(const std::string& peer, const Headers& headers) const {
    const auto own = addressIn(peer);
    if (!own) return peer;
    std::string proxy = senderName(*own);
    if (!trusts(peer)) return proxy;
    // Each proxy appends the address that it was sent from: right to left, past the proxies of our own.
    const auto clientIn = [this](const std::vector<std::string_view>& chain) -> std::optional<std::string> {
        for (auto hop = chain.rbegin(); hop != chain.rend(); ++hop) {
            const auto address = addressIn(*hop);
            if (!address) return "";
            if (!trusts(address->to_string()) || std::next(hop) == chain.rend()) return senderName(*address);
        }
        return std::nullopt;
    };
    const auto forwarded = clientIn(forwardedFor(headers));
    const auto listed = clientIn(listIn(headers, "X-Forwarded-For"));
    if (forwarded && listed && *forwarded != *listed) return proxy;
    const std::string client = forwarded.value_or(listed.value_or(""));
    return client.empty() ? proxy : client;
}

/// What the connections share. Only the I/O thread touches the admission and the connections that wait.
struct HttpServer::Core {
    Core(Limits limits, TrustedProxies proxies, Respond respond)
        : limits(limits),
          proxies(std::move(proxies)),
          respond(std::move(respond)),
          admission(limits.admission),
          workers(limits.workers) {}

    void admit(tcp::socket socket);
    void accept();
    void acceptLater();
    /// Returns whether there was one.
    bool endOldestWaiting();
    /// Ends the connections that the admission has ended.
    void end(const std::vector<Admission::Ticket>& tickets);
    /// A connection's socket has been closed.
    void closed();
    /// Gives a request to the workers, who take the senders in turn.
    void hand(const std::string& address, std::function<void()> answer);
    /// An answer is under way, or it and its errands have gone.
    void answering();
    void answered();
    /// Stops accepting and ends the connections that wait; the destructor goes on once the answers under way
    /// have gone.
    void close();

    Limits limits;
    TrustedProxies proxies;
    Respond respond;
    Admission admission;
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    tcp::acceptor acceptor{io};
    asio::thread_pool workers;
    /// The connections whose requests have not come whole, by their tickets.
    std::map<Admission::Ticket, std::weak_ptr<Connection>> waiting;
    asio::steady_timer acceptTimer{io};
    Turns turns;
    /// Requests answered or being answered whose answers and errands are not yet under way, and whether the
    /// server is closing; the destructor waits until it is and none are left.
    std::mutex answersMutex;
    std::condition_variable answersGone;
    int answers = 0;
    bool closing = false;
    std::thread loop;
};

class HttpServer::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Core& core, tcp::socket socket, std::string peer)
        : _core(core),
          _stream(std::move(socket)),
          _peer(std::move(peer)),
          _address(_core.proxies.senderOf(_peer, {})) {
        _parser.header_limit(static_cast<std::uint32_t>(core.limits.headBytes));
        _parser.body_limit(core.limits.bodyBytes);
        _core.admission.opened();
    }
    ~Connection() {
        // The last owner may be a worker; what the connections share is the I/O thread's.
        if (_open) asio::post(_core.io, [&core = _core] { core.closed(); });
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void start(Admission::Ticket ticket) {
        _ticket = ticket;
        _stream.expires_after(_core.limits.arrival);
        http::async_read_header(
            _stream, _buffer, _parser,
            [self = shared_from_this()](beast::error_code error, size_t) { self->onHead(error); });
    }

    /// The sender that it is counted as.
    const std::string& address() const { return _address; }

    /// Closes a connection whose request has not come whole.
    void abandon() {
        leaveWaiting();
        if (!std::exchange(_open, false)) return;
        // A deadline may have closed the socket already.
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        _stream.socket().close(ignored);
        _core.closed();
    }

private:
    void onHead(beast::error_code error) {
        if (error) return refuse(error);
        if (!isFramedPlainly(_parser)) {
            leaveWaiting();
            return answerAlone(BAD_REQUEST);
        }
        if (sameWord(view(_parser.get()[http::field::expect]), "100-continue") && !_parser.is_done()) {
            asio::async_write(_stream, asio::buffer(CONTINUE.data(), CONTINUE.size()),
                              [self = shared_from_this()](beast::error_code error, size_t) {
                                  if (error) return self->abandon();
                                  self->readBody();
                              });
            return;
        }
        readBody();
    }

    void readBody() {
        if (_parser.is_done()) return handOver();
        http::async_read(_stream, _buffer, _parser,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (error) return self->refuse(error);
                             self->handOver();
                         });
    }

    /// A request that cannot come whole: one that is too large or malformed gets its status, one that is late
    /// or cut off gets nothing.
    void refuse(beast::error_code error) {
        leaveWaiting();
        if (error == http::error::body_limit) return answerAlone(PAYLOAD_TOO_LARGE);
        if (error == http::error::header_limit) {
            // The request line is read apart from the headers: a method is known once it has come whole.
            return answerAlone(_parser.get().method_string().empty() ? URI_TOO_LONG : BAD_REQUEST);
        }
        const bool cutOff = error == http::error::end_of_stream || error == http::error::partial_message;
        if (error.category() == http::make_error_code(http::error::bad_target).category() && !cutOff) {
            return answerAlone(BAD_REQUEST);
        }
        abandon();
    }

    /// After a refusal of a request that may still be coming, what comes is read and dropped for a while.
    void answerAlone(int status, bool linger = true) {
        _core.answering();
        _linger = linger;
        HttpAnswer answer{
            .status = status, .contentType = "application/json", .body = R"({"result":"fail"})"};
        if (status == SERVICE_UNAVAILABLE) answer.headers.emplace_back("Retry-After", RETRY_AFTER_SECONDS);
        send(std::move(answer));
    }

    void handOver() {
        leaveWaiting();
        _stream.expires_never();
        HttpRequest request = requestOf(_parser.release());
        // Until now the connection was counted under its peer, which a proxy may share with every client.
        _address = request.address = _core.proxies.senderOf(_peer, request.headers);
        _credential = request.header("Authorization");
        if (!_core.admission.joinQueue(_address, _credential, request.body.size())) {
            return answerAlone(SERVICE_UNAVAILABLE, false);
        }
        _queuedBytes = request.body.size();
        _queued = true;
        _core.answering();
        _core.hand(_address, [self = shared_from_this(), request = std::move(request)] {
            HttpAnswer answer;
            try {
                answer = self->_core.respond(request);
            } catch (const std::exception& error) {
                std::cerr << "velkoqz: " << error.what() << '\n';
                answer = {.status = SERVER_ERROR};
            }
            asio::post(self->_core.io,
                       [self, answer = std::move(answer)]() mutable { self->send(std::move(answer)); });
        });
    }

    HttpRequest requestOf(http::request<http::string_body> message) const {
        HttpRequest request{.method = std::string(view(message.method_string())),
                            .body = std::move(message.body()),
                            .address = _address};
        const std::string_view target = view(message.target());
        const size_t question = std::min(target.find('?'), target.size());
        request.path = target.substr(0, question);
        if (question < target.size()) request.query = decodeForm(target.substr(question + 1));
        for (const auto& field : message) {
            request.headers.emplace_back(view(field.name_string()), view(field.value()));
        }
        return request;
    }

    void send(HttpAnswer answer) {
        if (std::exchange(_queued, false)) _core.admission.leaveQueue(_address, _credential, _queuedBytes);
        _answer.emplace(static_cast<http::status>(answer.status), 11);
        for (const auto& [name, value] : answer.headers) _answer->set(name, value);
        if (!answer.contentType.empty()) _answer->set(http::field::content_type, answer.contentType);
        _answer->body() = std::move(answer.body);
        _answer->keep_alive(false);
        _answer->prepare_payload();
        _afterwards = std::move(answer.afterwards);
        _afterwardsDelay = answer.afterwardsDelay;
        _stream.expires_after(_core.limits.sending);
        http::async_write(_stream, *_answer, [self = shared_from_this()](beast::error_code error, size_t) {
            if (!error && self->_linger) {
                self->linger();
            } else {
                self->abandon();
            }
            self->runAfterwards();
        });
    }

    void runAfterwards() {
        if (_afterwards.empty() || _afterwardsDelay <= std::chrono::milliseconds(0)) {
            for (auto& errand : std::exchange(_afterwards, {})) asio::post(_core.workers, errand);
            _core.answered();
            return;
        }
        _timer.expires_after(std::exchange(_afterwardsDelay, {}));
        _timer.async_wait([self = shared_from_this()](beast::error_code) { self->runAfterwards(); });
    }

    void linger() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.expires_after(LINGER);
        drop();
    }

    void drop() {
        _stream.async_read_some(asio::buffer(_dropped),
                                [self = shared_from_this()](beast::error_code error, size_t) {
                                    if (error) return self->abandon();
                                    self->drop();
                                });
    }

    void leaveWaiting() {
        if (!_ticket) return;
        _core.admission.leave(*_ticket);
        _core.waiting.erase(*_ticket);
        _ticket.reset();
    }

    Core& _core;
    beast::tcp_stream _stream;
    std::string _peer;
    std::string _address;
    beast::flat_buffer _buffer;
    http::request_parser<http::string_body> _parser;
    std::optional<http::response<http::string_body>> _answer;
    std::vector<std::function<void()>> _afterwards;
    std::chrono::milliseconds _afterwardsDelay{0};
    asio::steady_timer _timer{_core.io};
    bool _linger = false;
    bool _queued = false;
    size_t _queuedBytes = 0;
    std::string _credential;
    bool _open = true;
    std::array<char, 4096> _dropped;
    std::optional<Admission::Ticket> _ticket;
};

void HttpServer::Core::accept() {
    if (!acceptor.is_open()) return;
    // Beyond the descriptors that connections may take, a new one waits in the listening socket's queue
    // until an old one has gone.
    if (!admission.hasRoom() && !endOldestWaiting()) {
        admission.pauseAccepting();
        return;
    }
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error == asio::error::no_descriptors ||
            error == boost::system::errc::too_many_files_open_in_system ||
            error == asio::error::no_buffer_space || error == asio::error::no_memory) {
            endOldestWaiting();
            return acceptLater();
        }
        if (!error) admit(std::move(socket));
        accept();
    });
}

void HttpServer::Core::acceptLater() {
    acceptTimer.expires_after(ACCEPT_PAUSE);
    acceptTimer.async_wait([this](beast::error_code error) {
        if (!error) accept();
    });
}

bool HttpServer::Core::endOldestWaiting() {
    while (const auto oldest = admission.oldestWaiting()) {
        const auto connection = waiting[*oldest].lock();
        admission.leave(*oldest);
        waiting.erase(*oldest);
        if (connection) {
            connection->abandon();
            return true;
        }
    }
    return false;
}

void HttpServer::Core::end(const std::vector<Admission::Ticket>& tickets) {
    for (const Admission::Ticket ticket : tickets) {
        const auto connection = waiting[ticket].lock();
        waiting.erase(ticket);
        if (connection) connection->abandon();
    }
}

void HttpServer::Core::closed() {
    if (admission.closed()) asio::post(io, [this] { accept(); });
}

void HttpServer::Core::hand(const std::string& address, std::function<void()> answer) {
    turns.add(address, std::move(answer));
    // One task for each request: each takes whichever is next.
    asio::post(workers, [this] { turns.next()(); });
}

void HttpServer::Core::answering() {
    const std::scoped_lock lock(answersMutex);
    ++answers;
}

void HttpServer::Core::answered() {
    const std::scoped_lock lock(answersMutex);
    if (--answers == 0) answersGone.notify_all();
}

void HttpServer::Core::close() {
    beast::error_code ignored;
    acceptor.close(ignored);
    acceptTimer.cancel();
    while (endOldestWaiting()) {
    }
    const std::scoped_lock lock(answersMutex);
    closing = true;
    answersGone.notify_all();
}

void HttpServer::Core::admit(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error) return;
    socket.set_option(tcp::no_delay(true), error);
    auto connection = std::make_shared<Connection>(*this, std::move(socket), remote.address().to_string());
    const auto [ticket, ended] = admission.arrive(connection->address());
    end(ended);
    waiting.emplace(ticket, connection);
    connection->start(ticket);
}

HttpServer::HttpServer(Limits limits, TrustedProxies proxies, Respond respond)
    : _core(std::make_unique<Core>(limits, std::move(proxies), std::move(respond))) {}

HttpServer::~HttpServer() {
    if (!_core->loop.joinable()) return;
    asio::post(_core->io, [core = _core.get()] { core->close(); });
    // The answers under way still need the I/O thread, and their errands the workers.
    {
        std::unique_lock lock(_core->answersMutex);
        _core->answersGone.wait(lock, [core = _core.get()] { return core->closing && core->answers == 0; });
    }
    _core->workers.join();
    _core->keepRunning.reset();
    _core->loop.join();
}

int HttpServer::listen(const std::string& address, int port) {
    try {
        const tcp::endpoint end(asio::ip::make_address_v4(address), static_cast<unsigned short>(port));
        _core->acceptor.open(end.protocol());
        // Not SO_REUSEPORT, which would let another process listen on the same port.
        _core->acceptor.set_option(tcp::acceptor::reuse_address(true));
        _core->acceptor.bind(end);
        // A burst of connections waits in the queue of the listening socket rather than being turned away.
        _core->acceptor.listen(asio::socket_base::max_listen_connections);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("the back end cannot listen on port " + std::to_string(port) + ": " +
                                 error.what());
    }
    return _core->acceptor.local_endpoint().port();
}

void HttpServer::start() {
    _core->admission.setDescriptorsLeft(descriptorsLeft());
    _core->accept();
    _core->loop = std::thread([core = _core.get()] { core->io.run(); });
}

}  // namespace velko::backend
