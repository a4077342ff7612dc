/*
 * Keeps counts of connections and requests and holds them to fixed bounds. A connection gets its
 * ticket from `arrive` and gives it up through `leave`, or loses it to a newer arrival. A whole
 * request is counted by `joinQueue` and must be uncounted by `leaveQueue` with the same sender,
 * credential and size. `Turns` has a mutex of its own, while `Admission` has none and relies on a
 * single calling thread.
 */
#include "backend/Admission.h"

#include <algorithm>
#include <utility>

namespace velko::backend {

void Admission::setDescriptorsLeft(size_t left) {
    // The comparison keeps the unsigned subtraction from wrapping. With 20 kept, 100 left gives 80
    // connections, and 10 left gives 0, raised to 8.
    _mostConnections =
        std::max(left > _bounds.descriptorsKept ? left - _bounds.descriptorsKept : 0, FEWEST_CONNECTIONS);
}

bool Admission::closed() {
    --_connections;
    // Reads and clears the pause at once, so only the first close after a pause returns true.
    return std::exchange(_acceptPaused, false);
}

template <typename Matches>
void Admission::endOldest(Matches matches, std::vector<Ticket>& ended) {
    const auto oldest = std::ranges::find_if(_waiting, matches);
    if (oldest == _waiting.end()) return;
    ended.push_back(oldest->first);
    leave(oldest->first);
}

Admission::Arrival Admission::arrive(const std::string& sender) {
    Arrival arrival{.ticket = _next++};
    if (_waitingOf.contains(sender) && _waitingOf[sender] >= _bounds.waitingPerAddress) {
        endOldest([&sender](const auto& entry) { return entry.second == sender; }, arrival.ended);
    }
    if (_waiting.size() >= _bounds.waitingInAll) {
        endOldest([](const auto&) { return true; }, arrival.ended);
    }
    _waiting.emplace(arrival.ticket, sender);
    ++_waitingOf[sender];
    return arrival;
}

void Admission::leave(Ticket ticket) {
    const auto entry = _waiting.find(ticket);
    if (entry == _waiting.end()) return;
    // The count goes first, since its key is read from the entry erased below.
    if (--_waitingOf[entry->second] == 0) _waitingOf.erase(entry->second);
    _waiting.erase(entry);
}

std::optional<Admission::Ticket> Admission::oldestWaiting() const {
    if (_waiting.empty()) return std::nullopt;
    return _waiting.begin()->first;
}

bool Admission::joinQueue(const std::string& sender, const std::string& credential, size_t bytes) {
    const auto full = [bytes](const Queued& queue, size_t requests, size_t mostBytes) {
        // With a limit of 100 bytes, a queue holding 60 refuses 50 more, but an empty queue takes
        // even 500.
        return queue.requests >= requests || (queue.requests > 0 && queue.bytes + bytes > mostBytes);
    };
    const std::string device = sender + '\n' + credential;
    if (full(_queued, _bounds.queuedInAll, _bounds.queuedBytesInAll) ||
        full(_queuedOf[sender], _bounds.queuedPerAddress, _bounds.queuedBytesPerAddress) ||
        (!credential.empty() && full(_queuedOf[device], _bounds.queuedPerCredential, SIZE_MAX))) {
        // The checks above create entries just by looking; without this, refused senders would
        // pile up in the map.
        forgetIdle(sender, device);
        return false;
    }
    for (Queued* queue : {&_queued, &_queuedOf[sender], &_queuedOf[device]}) {
        ++queue->requests;
        queue->bytes += bytes;
    }
    return true;
}

void Admission::leaveQueue(const std::string& sender, const std::string& credential, size_t bytes) {
    const std::string device = sender + '\n' + credential;
    for (Queued* queue : {&_queued, &_queuedOf[sender], &_queuedOf[device]}) {
        --queue->requests;
        queue->bytes -= bytes;
    }
    forgetIdle(sender, device);
}

void Admission::forgetIdle(const std::string& sender, const std::string& device) {
    for (const std::string& key : {sender, device}) {
        if (_queuedOf[key].requests == 0) _queuedOf.erase(key);
    }
}

void Turns::add(const std::string& sender, std::function<void()> answer) {
    const std::scoped_lock lock(_mutex);
    auto& waiting = _handed[sender];
    // A sender stands in `_senders` once, exactly while it has answers waiting.
    if (waiting.empty()) _senders.push_back(sender);
    waiting.push_back(std::move(answer));
}

std::function<void()> Turns::next() {
    const std::scoped_lock lock(_mutex);
    if (_senders.empty()) return {};
    const std::string sender = std::move(_senders.front());
    _senders.pop_front();
    auto& waiting = _handed[sender];
    std::function<void()> answer = std::move(waiting.front());
    waiting.pop_front();
    if (waiting.empty()) {
        _handed.erase(sender);
    } else {
        // Back to the end of the line: a1, a2 and b1 come out as a1, b1, a2.
        _senders.push_back(sender);
    }
    return answer;
}

}  // namespace velko::backend
