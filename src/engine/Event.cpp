/*
 * Keeps a source's listeners and calls those that await the emitted event. Events are told apart
 * by address, not by name, so emitter and listener must use the same Event object. Listeners that
 * are no longer active stay in the list until the next addListener sweeps them out.
 */
#include "engine/Event.h"

#include <utility>

namespace velko {

class EventSource::Listener final : public Job {
public:
    Listener(const void* event, Handler handler)
        : _event(event), _handler(std::make_shared<Handler>(std::move(handler))) {}

    bool awaits(const void* event) const { return _event == event; }
    bool isPending() const override { return false; }

    Propagation call(const void* payload) const {
        const auto handler = _handler;  // it may cancel its own listener
        return handler ? (*handler)(payload) : Propagation::proceed;
    }

private:
    // Frees what the handler captured, unless a call is running, which holds a share of its own
    // until it ends.
    void release() override { _handler.reset(); }

    const void* _event;
    std::shared_ptr<Handler> _handler;
};

EventSource::~EventSource() {
    for (const auto& listener : std::exchange(_listeners, {})) listener->cancel();
}

Job& EventSource::addListener(const void* event, Handler handler) {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->active(); });
    return *_listeners.emplace_back(std::make_shared<Listener>(event, std::move(handler)));
}

Propagation EventSource::dispatch(const void* event, const void* payload) {
    // A handler may add listeners or destroy this source, so the calls go by a list of their own.
    std::vector<std::shared_ptr<Listener>> listeners;
    for (const auto& listener : _listeners) {
        if (listener->awaits(event)) listeners.push_back(listener);
    }
    Propagation outcome = Propagation::proceed;
    for (const auto& listener : listeners) {
        // A stop does not end the loop: the source's other listeners still run, and only the
        // outcome tells the caller.
        if (listener->call(payload) == Propagation::stop) outcome = Propagation::stop;
    }
    return outcome;
}

}  // namespace velko
