#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velko {

/// Asynchronous HTTP.
class Http {
public:
    struct Request {
        std::string url;
        /// Empty for a GET; otherwise the request is a POST of `body`.
        std::string contentType;
        std::string body;
        /// The value of the `Authorization` header; none when empty. A credential: never to be logged.
        std::string authorization;
    };
    /// The body of a successful answer; empty after any failure in transport or an error status.
    using Reply = std::optional<std::string>;

    virtual ~Http() = default;

    /// `onReply` is called once, later, on the main thread; wrap it with `Scope::guard`.
    virtual void send(const Request& request, std::function<void(Reply)> onReply) = 0;
};

}  // namespace velko
