#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Task.h"

namespace velko {

struct NoPayload {};

/// A name bound to a payload type. Declare each once: `inline constexpr Event<Cell> PICKED{"picked"};`.
template <class Payload = NoPayload>
struct Event {
    std::string_view name;
};

/// A handler may return this to keep a bubbling event from the nodes further up.
enum class Propagation { proceed, stop };

/// Something that sends events. Listen to it with `Scope::listen`.
class EventSource {
public:
    EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;
    ~EventSource();

    /// Calls the event's listeners in the order in which they were added.
    template <class Payload>
    Propagation emit(const Event<Payload>& event, const std::type_identity_t<Payload>& payload = {}) {
        return dispatch(&event, &payload);
    }

private:
    friend class Scope;
    class Listener;
    using Handler = std::function<Propagation(const void* payload)>;

    Job& addListener(const void* event, Handler handler);
    Propagation dispatch(const void* event, const void* payload);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace velko
