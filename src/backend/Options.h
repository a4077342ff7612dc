#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velko::backend {

// What the back end is started with, apart from the server that it starts, so that its parts can take their
// settings and their clock without knowing the server.

/// Tells the time. It is called from the server's threads.
using Clock = std::function<std::chrono::system_clock::time_point()>;

struct Options {
    std::filesystem::path storage;    ///< The folder of the database and of the outbox; made when missing.
    std::filesystem::path catalogue;  ///< main/policy.xml, from which the curricula are derived.
    int port = 0;                     ///< 0 takes a free one.
    bool randomPrefix = true;  ///< Pages and the log-in carry no session, so the address is kept secret too.
    /// Addresses and ranges ("10.0.0.0/8") of the proxies in front of the server, whose `Forwarded` or
    /// `X-Forwarded-For` tells the client's address. From any other peer those headers are not looked at.
    std::vector<std::string> trustedProxies;
    std::string adminId;  ///< With no ID or no PIN, nobody is an administrator.
    std::string adminPin;
    Clock now;  ///< The system's clock when empty.
    /// How long a request may take to come whole, from the connection on.
    std::chrono::milliseconds arrival = std::chrono::seconds(10);
    bool cheapHashing = false;  ///< For tests only: fast, weak password hashes.
};

}  // namespace velko::backend
