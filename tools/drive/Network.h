#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/Http.h"

namespace velko {

namespace host {
class HttpClient;
}

/// Real HTTP made repeatable: requests wait until the frame is over, and then go one at a time, in order.
class Network final : public Http {
public:
    explicit Network(const std::string& language);
    ~Network() override;

    void send(const Request& request, std::function<void(Reply)> onReply) override;
    /// Carries out the waiting requests, and hands over the replies unless they are held.
    void exchange();
    /// Forgets all that is under way, as the end of the process does.
    void dropPending();

    /// While false, every request fails in transport.
    bool online = true;
    /// While true, requests reach the server but their replies wait.
    bool holdReplies = false;
    /// When set, it answers in the server's place.
    std::function<Reply(const Request&)> impostor;
    /// All that the application has sent.
    std::vector<Request> requests;

private:
    Reply fetch(const Request& request);

    std::unique_ptr<host::HttpClient> _client;
    std::deque<std::pair<Request, std::function<void(Reply)>>> _unsent;
    std::deque<std::function<void()>> _deliveries;
};

}  // namespace velko
