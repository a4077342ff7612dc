/*
 * Collects requests on one watching thread that polls all waiting sockets together with a pipe.
 * `admit` only puts a socket in a locked list and writes to the pipe; the watcher then moves it
 * into `_waiting`, reads what comes, and either passes the socket to the hand or closes it. The
 * hand runs on the watching thread, so a slow one delays every other waiting connection. A socket
 * belongs to this class from `admit` until it is handed on.
 */
#include "backend/Arrivals.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace velko::backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr std::string_view LAST_CHUNK = "0\r\n\r\n";
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr size_t READ_BYTES = 16 * 1024;

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // Taking `unsigned char` matters, since `std::tolower` is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// The value of a header in a lower-case head, empty when it is missing.
std::string_view header(std::string_view head, std::string_view name) {
    // The leading line break ties the name to the start of a line, so "x-content-length" is not
    // taken for "content-length" and the request line is never matched.
    const std::string line = "\r\n" + std::string(name) + ":";
    const size_t start = head.find(line);
    if (start == std::string_view::npos) return {};
    std::string_view value = head.substr(start + line.size());
    value = value.substr(0, value.find("\r\n"));
    const size_t first = value.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : value.substr(first);
}

}  // namespace

Endpoint endpointOf(int socket, bool local) {
    sockaddr_storage end{};
    socklen_t size = sizeof end;
    auto* name = reinterpret_cast<sockaddr*>(&end);
    if ((local ? getsockname(socket, name, &size) : getpeername(socket, name, &size)) != 0) return {};
    const bool six = end.ss_family == AF_INET6;
    const auto& four = reinterpret_cast<const sockaddr_in&>(end);
    const auto& sixth = reinterpret_cast<const sockaddr_in6&>(end);
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* host = six ? static_cast<const void*>(&sixth.sin6_addr) : &four.sin_addr;
    if (!inet_ntop(end.ss_family, host, text.data(), text.size())) return {};
    return {text.data(), ntohs(six ? sixth.sin6_port : four.sin_port)};
}

Arrivals::Arrivals(Limits limits, Hand hand) : _limits(limits), _hand(std::move(hand)) {
    // Neither end may block: a full pipe must not hold up `admit`, and draining has to stop once
    // the pipe is empty.
    if (pipe2(_wakeUp, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("the back end cannot make a pipe");
    // Started last, because the thread uses the pipe and the other members at once.
    _watcher = std::thread([this] { watch(); });
}

Arrivals::~Arrivals() {
    {
        const std::scoped_lock lock(_admittedLock);
        _stopping = true;
    }
    wake();
    // Once the thread has ended, nothing else touches the lists, and the sockets left in both can
    // be closed without the lock.
    _watcher.join();
    for (const int socket : _admitted) close(socket);
    for (const Waiting& waiting : _waiting) close(waiting.socket);
    close(_wakeUp[0]);
    close(_wakeUp[1]);
}

void Arrivals::admit(int socket) {
    // `read` receives until nothing is left, which on a blocking socket would stall the watcher.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    {
        const std::scoped_lock lock(_admittedLock);
        _admitted.push_back(socket);
    }
    wake();
}

void Arrivals::wake() const {
    const char byte = 0;
    // A write that fails because the pipe is full loses nothing, as the bytes already in it wake
    // the watcher.
    [[maybe_unused]] const auto ignored = write(_wakeUp[1], &byte, 1);
}

void Arrivals::watch() {
    std::vector<pollfd> polled;
    std::vector<Queue::iterator> watched;
    for (;;) {
        {
            const std::scoped_lock lock(_admittedLock);
            if (_stopping) return;
        }
        takeAdmitted();

        // The pipe takes the first place, so `watched[i]` belongs to `polled[i + 1]`.
        polled.assign(1, {_wakeUp[0], POLLIN, 0});
        watched.clear();
        Deadline soonest = Deadline::max();
        for (auto waiting = _waiting.begin(); waiting != _waiting.end(); ++waiting) {
            polled.push_back({waiting->socket, POLLIN, 0});
            watched.push_back(waiting);
            soonest = std::min(soonest, waiting->deadline);
        }
        // Rounding up turns 0.4 ms into 1 and not 0, which would spin until the deadline. A
        // deadline already past gives 0, since a negative number would make `poll` wait without
        // end.
        const auto wait =
            soonest == Deadline::max()
                ? -1
                : std::max<int64_t>(
                      0, std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count());
        if (poll(polled.data(), polled.size(), static_cast<int>(wait)) < 0 && errno != EINTR) return;

        if (polled[0].revents != 0) {
            std::array<char, 64> drained{};
            // Bytes left in the pipe would make the next `poll` return at once.
            while (::read(_wakeUp[0], drained.data(), drained.size()) > 0) {
            }
        }
        const Deadline now = Clock::now();
        for (size_t i = 0; i < watched.size(); ++i) {
            // Erasing from a `std::list` leaves the other iterators valid, so the rest of
            // `watched` still holds after a drop.
            const auto waiting = watched[i];
            const Progress progress = polled[i + 1].revents != 0 ? read(*waiting) : Progress::incomplete;
            if (progress == Progress::complete) {
                // The socket now belongs to the hand, so the entry is erased without closing it. A
                // request completed in this pass is handed on even if its deadline has just gone
                // by.
                _hand(waiting->socket, std::move(waiting->received), waiting->deadline);
                _waiting.erase(waiting);
            } else if (progress == Progress::abandoned || now >= waiting->deadline) {
                drop(waiting);
            }
        }
    }
}

void Arrivals::takeAdmitted() {
    std::vector<int> admitted;
    {
        const std::scoped_lock lock(_admittedLock);
        // Swapping keeps the lock short; the lookups and closes below run without it.
        admitted.swap(_admitted);
    }
    for (const int socket : admitted) {
        std::string address = endpointOf(socket).address;
        const auto sameAddress = [&address](const Waiting& waiting) { return waiting.address == address; };
        if (static_cast<size_t>(std::ranges::count_if(_waiting, sameAddress)) >= _limits.perAddress) {
            drop(std::ranges::find_if(_waiting, sameAddress));
        }
        if (_waiting.size() >= _limits.all) drop(_waiting.begin());
        // Appending keeps the oldest at the front, which both evictions above rely on. The time
        // allowed starts here, when the watcher takes the socket up.
        _waiting.push_back({socket, std::move(address), Clock::now() + _limits.arrival});
    }
}

Arrivals::Progress Arrivals::read(Waiting& waiting) {
    std::array<char, READ_BYTES> buffer{};
    bool ended = false;
    for (;;) {
        const ssize_t count = recv(waiting.socket, buffer.data(), buffer.size(), 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Progress::abandoned;
        if (count <= 0) {
            ended = count == 0;
            break;
        }
        waiting.received.append(buffer.data(), count);
        // Stops a client that sends without pause from growing the buffer further; what has come
        // is handed on.
        if (waiting.received.size() > _limits.headBytes + _limits.bodyBytes) return Progress::complete;
    }
    // Checked before the end of the stream counts, since a client may send a whole request and
    // then close its sending side.
    if (isComplete(waiting)) return Progress::complete;
    return ended ? Progress::abandoned : Progress::incomplete;
}

bool Arrivals::isComplete(Waiting& waiting) const {
    const std::string_view received = waiting.received;
    const size_t headEnd = received.find(HEAD_END);
    // What is too long to be a request is passed on, and refused as such.
    if (headEnd == std::string_view::npos) return received.size() > _limits.headBytes;
    // The two extra characters keep the line break after the last header line.
    const std::string head = lowerCase(received.substr(0, headEnd + 2));
    const std::string_view body = received.substr(headEnd + HEAD_END.size());

    if (!header(head, "transfer-encoding").empty()) {
        return body.ends_with(LAST_CHUNK) || body.size() > _limits.bodyBytes;
    }
    const std::string_view length = header(head, "content-length");
    size_t expected = 0;
    // A missing or unreadable length counts as 0, so a request without a body is complete with its
    // head.
    if (std::from_chars(length.data(), length.data() + length.size(), expected).ec != std::errc())
        expected = 0;
    // With a length of 10, 4 bytes of body keep it waiting. A length beyond the limit is passed on
    // at once, without waiting for the body.
    if (body.size() >= expected || expected > _limits.bodyBytes) return true;
    if (!waiting.continued && header(head, "expect") == "100-continue") {
        // Remembered because this runs again after each read, and the client should get the
        // interim answer once.
        waiting.continued = true;
        send(waiting.socket, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL);
    }
    return false;
}

void Arrivals::drop(Queue::iterator waiting) {
    close(waiting->socket);
    _waiting.erase(waiting);
}

}  // namespace velko::backend
