#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/Admission.h"

namespace velko::backend {

/// Fields of a query or of a form body, decoded.
using FormFields = std::multimap<std::string, std::string>;

/// Decodes `a=1&b=x%20y` and `b=x+y` alike. A field without "=" has an empty value.
FormFields decodeForm(std::string_view text);

using Headers = std::vector<std::pair<std::string, std::string>>;

/// The proxies in front of the server whose word on a client's address is taken: addresses, or ranges such as
/// "10.0.0.0/8" and "fd00::/8". A request from any other peer cannot choose the address it is counted under.
class TrustedProxies {
public:
    TrustedProxies() = default;
    /// Throws std::invalid_argument for an entry that is neither an address nor a range.
    explicit TrustedProxies(const std::vector<std::string>& entries);

    /// The sender that a request from `peer` is counted as. From a trusted proxy it is the client that its
    /// `Forwarded` (`for=`) or `X-Forwarded-For` names: the rightmost address there that is not itself a
    /// trusted proxy, since a client may write anything to the left of what the proxies append. Where that is
    /// no address, or the two headers name different clients, it is the proxy. Every address of the loopback
    /// range is "127.0.0.1", and an IPv6 address counts as its /64 network, which one household holds whole.
    std::string senderOf(const std::string& peer, const Headers& headers) const;

private:
    struct Range {
        std::array<unsigned char, 16> bytes;
        int bits;
    };
    bool trusts(const std::string& address) const;

    std::vector<Range> _ranges;
};

/// A request that has come whole.
struct HttpRequest {
    std::string method;  ///< "GET", "POST", …
    std::string path;    ///< The target up to its query, as sent.
    FormFields query;
    std::string body;
    /// The client's address, as `TrustedProxies::senderOf` tells it.
    std::string address;
    Headers headers;

    /// The first header of that name, in any letter case; empty when there is none.
    std::string header(std::string_view name) const;
};

struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Runs on a worker this long after the answer has gone.
    std::vector<std::function<void()>> afterwards;
    std::chrono::milliseconds afterwardsDelay{0};
};

/// An HTTP/1.1 server on one socket. One thread reads and writes every connection, so that a client that is
/// slow, silent or malformed holds a connection and nothing else; a request that has come whole is answered
/// by one of a few workers. Each connection carries one request and is closed after its answer.
class HttpServer {
public:
    struct Limits {
        /// From the connection to the last byte of its request; a connection whose request has not come
        /// whole by then is closed without an answer.
        std::chrono::milliseconds arrival;
        /// For the answer to leave.
        std::chrono::milliseconds sending;
        /// The request line and the headers: beyond this the request is refused at once.
        size_t headBytes;
        /// Beyond this the request is refused with status 413 at once, announced or not.
        size_t bodyBytes;
        /// What connections and requests may wait, and how many descriptors connections leave free.
        Admission::Bounds admission;
        size_t workers;
    };
    /// Runs on a worker. An exception it throws is answered with status 500.
    using Respond = std::function<HttpAnswer(const HttpRequest&)>;

    HttpServer(Limits limits, TrustedProxies proxies, Respond respond);
    /// Answers what has come whole, and closes the rest.
    ~HttpServer();

    /// Listens on the address, an IPv4 one; port 0 takes a free one. Returns the port, or throws
    /// std::runtime_error. Connections wait until `start`.
    int listen(const std::string& address, int port);
    void start();

private:
    class Connection;
    struct Core;
    std::unique_ptr<Core> _core;
};

}  // namespace velko::backend
