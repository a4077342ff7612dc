#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velko::backend {

struct Endpoint {
    std::string address;
    int port = 0;
};

/// The client's end of a connection, or with `local` the server's; empty when the socket has none.
Endpoint endpointOf(int socket, bool local = false);

/// Holds each new connection until its whole request has come, and only then hands it on, so that the
/// threads that answer never wait for a client. A client that is slow or silent costs a socket and a buffer
/// until its time is up, and an address that holds too many loses its oldest.
class Arrivals {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    /// Gets the socket, what has come of it so far, and by when the rest must come.
    using Hand = std::function<void(int socket, std::string received, Deadline deadline)>;

    struct Limits {
        /// From the connection to the last byte of the request.
        std::chrono::milliseconds arrival;
        size_t perAddress;
        size_t all;
        /// A request head that grows beyond this is handed on as it is, to be refused.
        size_t headBytes;
        size_t bodyBytes;
    };

    Arrivals(Limits limits, Hand hand);
    /// Closes the connections still waiting.
    ~Arrivals();

    /// Takes the socket over; any thread.
    void admit(int socket);

private:
    struct Waiting {
        int socket;
        std::string address;
        Deadline deadline;
        std::string received;
        bool continued = false;
    };
    using Queue = std::list<Waiting>;
    enum class Progress { incomplete, complete, abandoned };

    void watch();
    void takeAdmitted();
    Progress read(Waiting& waiting);
    /// Asks a client that waits for leave to send its body.
    bool isComplete(Waiting& waiting) const;
    void drop(Queue::iterator waiting);
    void wake() const;

    Limits _limits;
    Hand _hand;
    int _wakeUp[2] = {-1, -1};
    std::mutex _admittedLock;
    std::vector<int> _admitted;
    bool _stopping = false;
    Queue _waiting;  ///< The oldest first. Only the watching thread touches it.
    std::thread _watcher;
};

}  // namespace velko::backend
