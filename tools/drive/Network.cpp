/*
 * Queues requests and, in `exchange`, fetches them one by one before any reply is handed over;
 * held replies go out, in order, at the first exchange after the hold ends.
 */
#include "drive/Network.h"

#include <utility>

#include "host/net/HttpClient.h"

namespace velko {

Network::Network(const std::string& language) : _client(std::make_unique<host::HttpClient>(language)) {}

Network::~Network() = default;

void Network::send(const Request& request, std::function<void(Reply)> onReply) {
    requests.push_back(request);
    _unsent.emplace_back(request, std::move(onReply));
}

void Network::exchange() {
    for (const auto& [request, onReply] : std::exchange(_unsent, {})) {
        _deliveries.push_back(std::bind(onReply, fetch(request)));
    }
    if (holdReplies) return;
    // The queue is emptied first; a request sent by a handler waits for the next exchange.
    for (const auto& deliver : std::exchange(_deliveries, {})) deliver();
}

void Network::dropPending() {
    _unsent.clear();
    _deliveries.clear();
}

Http::Reply Network::fetch(const Request& request) {
    if (!online) return std::nullopt;
    if (impostor) return impostor(request);
    Reply reply;
    _client->send(request, [&reply](Reply body) { reply = std::move(body); });
    // Blocks here, since the callback writes to a local.
    _client->waitUntilIdle();
    return reply;
}

}  // namespace velko
