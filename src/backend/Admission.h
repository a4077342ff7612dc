#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velko::backend {

/// Decides what the HTTP server takes on: which connections it accepts, which waiting ones it ends to make
/// room, and which whole requests go to the workers or are turned away at once. It knows no socket: a
/// connection is a ticket, a request its sender, its credential and its size. One thread calls it, the one of
/// the connections.
class Admission {
public:
    struct Bounds {
        /// Connections whose requests have not come whole. A new one beyond either number ends the oldest of
        /// its address, or the oldest of all.
        size_t waitingPerAddress;
        size_t waitingInAll;
        /// Requests that have come whole and wait for a worker or are being answered, and the bytes of their
        /// bodies. Beyond any of these a request is answered with status 503 and `Retry-After` at once: large
        /// bodies fill the bytes long before small requests fill the count.
        size_t queuedPerAddress;
        /// Of one sender's, those that carry one credential (`Authorization`): a client that floods with its
        /// own session leaves room for the other devices behind its address.
        size_t queuedPerCredential;
        size_t queuedInAll;
        size_t queuedBytesPerAddress;
        size_t queuedBytesInAll;
        /// Descriptors of the process that connections leave free, for the database and what else the process
        /// opens while it answers. Beyond the rest a new connection ends the oldest waiting one, or waits to
        /// be accepted.
        size_t descriptorsKept;
    };
    using Ticket = std::uint64_t;
    /// Connections that are served however few descriptors the process has.
    static constexpr size_t FEWEST_CONNECTIONS = 8;

    explicit Admission(Bounds bounds) : _bounds(bounds) {}

    /// The descriptors that the process may still open, told before the first connection: those beyond the
    /// ones kept are the connections' to take.
    void setDescriptorsLeft(size_t left);

    /// Whether there is a descriptor for one more connection. Where there is none, the caller ends the oldest
    /// waiting connection, or else pauses accepting until one closes.
    bool hasRoom() const { return _connections < _mostConnections; }
    void pauseAccepting() { _acceptPaused = true; }
    /// A connection's socket has been opened, or closed. `closed` returns whether accepting had paused and is
    /// to go on.
    void opened() { ++_connections; }
    bool closed();

    /// What a connection that has begun to wait for its request is known by, and the connections that have
    /// waited longest, of its sender or of all, that end to make room for it. Those no longer count as
    /// waiting.
    struct Arrival {
        Ticket ticket;
        std::vector<Ticket> ended;
    };
    Arrival arrive(const std::string& sender);
    /// A connection waits no longer: its request has come whole, or it was refused or closed. A ticket that
    /// no longer waits is let be.
    void leave(Ticket ticket);
    /// The connection that has waited longest.
    std::optional<Ticket> oldestWaiting() const;
    size_t waiting() const { return _waiting.size(); }

    /// Counts a whole request for the workers, unless there are too many already: in all, from its sender, or
    /// with its credential (empty for none) from that sender. A request larger than the bytes allow still
    /// goes to workers that have nothing else of its sender or of anybody's to do. Returns whether it was
    /// counted.
    bool joinQueue(const std::string& sender, const std::string& credential, size_t bytes);
    /// A counted request has been answered.
    void leaveQueue(const std::string& sender, const std::string& credential, size_t bytes);

private:
    struct Queued {
        size_t requests = 0;
        size_t bytes = 0;
    };
    /// Ends the oldest waiting connection of those that `matches`, if one waits.
    template <typename Matches>
    void endOldest(Matches matches, std::vector<Ticket>& ended);
    void forgetIdle(const std::string& sender, const std::string& device);

    Bounds _bounds;
    size_t _connections = 0;
    size_t _mostConnections = SIZE_MAX;
    bool _acceptPaused = false;
    Ticket _next = 0;
    /// Tickets grow, so that the oldest comes first.
    std::map<Ticket, std::string> _waiting;
    std::map<std::string, size_t> _waitingOf;
    Queued _queued;
    /// By sender, and by sender and credential.
    std::map<std::string, Queued> _queuedOf;
};

/// The requests handed to the workers, by sender. The workers take the senders in turn, the oldest request of
/// each, so that one sender's many wait behind each other and not in front of everybody else. Any thread may
/// call it.
class Turns {
public:
    void add(const std::string& sender, std::function<void()> answer);
    /// The next in turn; empty when there is none.
    std::function<void()> next();

private:
    std::mutex _mutex;
    std::map<std::string, std::deque<std::function<void()>>> _handed;
    std::deque<std::string> _senders;
};

}  // namespace velko::backend
