#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Tween.h"

namespace velko {

class Scope;

/// Tweens and calls at offsets from one start, which can repeat and be paused together. Made by
/// `Scope::timeline` and filled right away; it starts by itself.
///
///     auto& pointing = timeline();
///     pointing.add(*hand, 1s).moveTo(target);
///     pointing.call([this] { press(); }).wait(0.5s).repeat();
class Timeline final : public ScheduledJob {
public:
    Timeline();
    ~Timeline() override;

    /// Appends a tween after all that is there.
    Tween& add(Node& target, Seconds duration) { return addAt(length(), target, duration); }
    Tween& addAt(Seconds offset, Node& target, Seconds duration);
    Timeline& call(Action action) { return callAt(length(), std::move(action)); }
    Timeline& callAt(Seconds offset, Action action);
    Timeline& wait(Seconds pause);
    /// Runs `times` times in all.
    Timeline& repeat(int times = FOREVER);

    void setPaused(bool paused) override;

private:
    struct Cue {
        Seconds offset;
        std::shared_ptr<Tween> tween;
        Action action;
    };

    void onDue() override;
    void release() override;
    void proceedFrom(Seconds offset);
    void startCue(const Cue& cue);
    Seconds length() const;

    std::unique_ptr<Scope> _running;
    std::vector<Cue> _cues;
    std::size_t _nextCue = 0;
    int _runsLeft = 1;
};

}  // namespace velko
