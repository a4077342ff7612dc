#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Time.h"
#include "engine/ports/Http.h"

class QNetworkAccessManager;

namespace velko::host {

/// HTTP through Qt, whose event loop delivers the replies. Certificates are verified, and plain http is for
/// this machine only, after a redirect too. A reply larger than `MAX_REPLY_BYTES` fails in transport.
/// Requests in flight when the client goes get no reply.
class HttpClient final : public Http {
public:
    static constexpr std::chrono::milliseconds TIME_OUT = 20s;
    /// Far above any answer of the cloud's, and small enough that a server gone wrong cannot fill the memory.
    static constexpr int64_t MAX_REPLY_BYTES = 4 << 20;

    /// `language` is the tag, such as "ko-KR", in which servers are asked to answer.
    explicit HttpClient(std::string language, std::chrono::milliseconds timeOut = TIME_OUT);
    ~HttpClient() override;

    void send(const Request& request, std::function<void(Reply)> onReply) override;

    /// Runs the event loop until every request has had its reply, those sent meanwhile included.
    void waitUntilIdle();

private:
    std::string _language;
    std::chrono::milliseconds _timeOut;
    int _inFlight = 0;
    std::unique_ptr<QNetworkAccessManager> _network;
};

}  // namespace velko::host
