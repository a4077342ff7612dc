#pragma once

#include <memory>
#include <string>

#include "backend/Options.h"

namespace velko::backend {

/// The cloud's stand-in: the account functions and the web pages, served over HTTP on the loopback
/// interface from threads of its own. It listens from construction to destruction.
class Server {
public:
    /// Throws std::runtime_error when the catalogue, the storage folder or the port cannot be used.
    explicit Server(const Options& options);
    ~Server();

    /// Ends in "/". A function is at this address plus its name, a page at this plus "views/play.html".
    std::string baseUrl() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace velko::backend
