#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace velko::backend {

/// A client that speaks to a server on the loopback interface by hand, as slowly as it likes.
class RawConnection {
public:
    /// From the sender given, of the loopback range.
    explicit RawConnection(int port, const char* sender = "127.0.0.1")
        : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, sender, &from.sin_addr);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected = bind(_socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                    connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void send(const std::string& text) const { ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL); }
    /// Whether the server has closed it, or sent something, within the time.
    bool hearsWithin(std::chrono::milliseconds time) const {
        pollfd polled{_socket, POLLIN, 0};
        return poll(&polled, 1, static_cast<int>(time.count())) > 0;
    }
    /// All that the server sends until it closes the connection, as it does after each answer. A server that
    /// keeps it open is given a minute.
    std::string answer() {
        std::string text;
        std::array<char, 4096> buffer{};
        ssize_t count = 0;
        while (hearsWithin(std::chrono::minutes(1)) &&
               (count = recv(_socket, buffer.data(), buffer.size(), 0)) > 0)
            text.append(buffer.data(), static_cast<std::size_t>(count));
        // A server that closes while the client's bytes are still unread resets the connection instead.
        closedByServer = count == 0 || (count < 0 && errno == ECONNRESET);
        return text;
    }

    bool connected = false;
    /// Whether `answer` ended because the server closed the connection.
    bool closedByServer = false;

private:
    int _socket;
};

/// Sends a JSON request on a connection of its own, all at once, and leaves the answer for later.
inline std::unique_ptr<RawConnection> sendRaw(int port, const std::string& path, const std::string& body,
                                              const std::string& session = "") {
    auto connection = std::make_unique<RawConnection>(port);
    const std::string authorization = session.empty() ? "" : "Authorization: Bearer " + session + "\r\n";
    connection->send("POST " + path + " HTTP/1.1\r\nHost: x\r\n" + authorization +
                     "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                     "\r\n\r\n" + body);
    return connection;
}

/// Connections that stay idle, held by another process whose descriptors are its own, until this goes.
class IdleClients {
public:
    IdleClients(int port, int count) {
        if (pipe(_ready.data()) != 0 || pipe(_done.data()) != 0) return;
        _clients = fork();
        if (_clients != 0) return;
        close(_done[1]);
        rlimit own{};
        getrlimit(RLIMIT_NOFILE, &own);
        own.rlim_cur = own.rlim_max;
        setrlimit(RLIMIT_NOFILE, &own);
        std::vector<std::unique_ptr<RawConnection>> idle;
        for (int i = 0; i < count; ++i) idle.push_back(std::make_unique<RawConnection>(port));
        const char byte = 0;
        (void)!write(_ready[1], &byte, 1);
        char ignored = 0;
        (void)!read(_done[0], &ignored, 1);
        _exit(0);
    }
    ~IdleClients() {
        if (_clients <= 0) return;
        close(_done[1]);
        waitpid(_clients, nullptr, 0);
        for (const int end : {_ready[0], _ready[1], _done[0]}) close(end);
    }
    IdleClients(const IdleClients&) = delete;
    IdleClients& operator=(const IdleClients&) = delete;

    /// Waits until every one of them is connected; false where the process could not start.
    bool ready() const {
        char byte = 0;
        return _clients > 0 && read(_ready[0], &byte, 1) == 1;
    }

private:
    std::array<int, 2> _ready{-1, -1};
    std::array<int, 2> _done{-1, -1};
    pid_t _clients = -1;
};

}  // namespace velko::backend
