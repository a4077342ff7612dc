#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/motion/Timeline.h"
#include "engine/motion/Tween.h"

namespace velko {

class Node;

/// The owner of scheduled things. Whatever is started through a scope ends with it at the latest, so a
/// callback may capture the object that holds the scope. Every node is a scope; for things that should end
/// sooner than their node, nest one: `Scope _round{this};`.
class Scope {
public:
    explicit Scope(Scope* outer = nullptr);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    virtual ~Scope();

    /// Calls run by due time, ties in the order scheduled. One made from a timed callback counts from that
    /// callback's due time, so a chain of them does not drift.
    Task after(Seconds delay, Action action);
    /// The first call comes after one interval.
    Task every(Seconds interval, Action action);
    /// Once a frame, after the timed things; for a node, only while it is on the stage.
    Task eachFrame(Action action);

    /// `tween(*card, 0.5s).to(X, 100).then(...)`. It also ends when its target does.
    Tween& tween(Node& target, Seconds duration);
    /// A tween of anything that is not a node's property: `apply` gets the eased progress, 0 to 1.
    Tween& animate(Seconds duration, std::function<void(double progress)> apply);
    Timeline& timeline();

    /// The handler takes the payload or nothing, and returns a `Propagation` or nothing.
    template <class Payload, class Handler>
    Task listen(EventSource& source, const Event<Payload>& event, Handler handler) {
        return adopt(source.addListener(&event, [handler = std::move(handler)](const void* payload) mutable {
            return invoke(handler, *static_cast<const Payload*>(payload));
        }));
    }

    /// Wraps a callback that somebody else will call once, such as a network reply's, so that it does
    /// nothing after this scope was cancelled.
    template <class... Args>
    std::function<void(Args...)> guard(std::function<void(Args...)> callback) {
        return [awaited = awaitCall(), callback = std::move(callback)](Args... args) {
            if (!awaited->active()) return;
            awaited->cancel();
            callback(std::forward<Args>(args)...);
        };
    }

    /// Ends everything of this scope and of those nested in it. The scope can be used again.
    void cancel();
    /// Like `cancel`, but listeners and frame handlers stay.
    void cancelPending();
    /// Holds or releases the calls, tweens and frame handlers that exist now.
    void setPaused(bool paused);

    /// Takes ownership of a job; for the engine's own services.
    Task adopt(Job& job);
    /// Those of nested scopes included.
    std::vector<std::shared_ptr<Job>> allJobs() const;
    /// Whether frame handlers run.
    virtual bool takesFrames() const { return !_outer || _outer->takesFrames(); }

private:
    template <class Handler, class Payload>
    static Propagation invoke(Handler& handler, const Payload& payload) {
        if constexpr (!std::is_invocable_v<Handler&, const Payload&>) {
            auto ignoringPayload = [&](const Payload&) { return handler(); };
            return invoke(ignoringPayload, payload);
        } else if constexpr (std::is_same_v<decltype(handler(payload)), Propagation>) {
            return handler(payload);
        } else {
            handler(payload);
            return Propagation::proceed;
        }
    }

    std::shared_ptr<Job> awaitCall();
    void collectJobs(std::vector<std::shared_ptr<Job>>& jobs) const;

    Scope* _outer;
    std::vector<Scope*> _nested;
    std::vector<std::weak_ptr<Job>> _jobs;
};

}  // namespace velko
