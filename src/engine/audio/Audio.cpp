/*
 * Starts sounds on the mixer and pairs each with a scheduler job that knows when it ends. `play`
 * hands the job to its owner's scope and keeps a task for it as well, so that either the owner or
 * `stopAll` can end it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/Ambient.h"
#include "engine/assets/AssetManager.h"
#include "engine/motion/Scheduler.h"
#include "engine/ports/Mixer.h"

namespace velko {
namespace {

/// One sound from its start to its end.
class Playback final : public ScheduledJob {
public:
    Playback(Mixer& mixer, const Sound& sound, PlayOptions options)
        : _mixer(mixer), _onEnd(std::move(options.onEnd)) {
        // An empty sound opens no channel, but its time is still scheduled below.
        if (sound) _channel = mixer.play(sound, options.loops, options.offset, options.volume);
        if (options.loops == FOREVER) return;
        // A sound of 2 s played 3 times from 0.5 s on is due after 5.5 s. One that loops forever
        // gets no due time.
        setDue(now() + std::max(sound.length * options.loops - options.offset, Scheduler::SHORTEST_WAIT));
    }

    bool isPending() const override { return false; }
    /// The sound itself plays on, so its time does too.
    void setPaused(bool /*paused*/) override {}

private:
    void onDue() override {
        // The device runs a little behind the engine's clock: let the last samples out.
        _channel.reset();
        // Taken out first, because `release` clears `_onEnd`; with the channel reset, `release`
        // has nothing to stop either.
        const Action onEnd = std::move(_onEnd);
        cancel();
        if (onEnd) onEnd();
    }

    void release() override {
        if (_channel) _mixer.stop(*_channel);
        _onEnd = nullptr;
    }

    Mixer& _mixer;
    std::optional<Mixer::Channel> _channel;
    Action _onEnd;
};

}  // namespace

Audio::Audio(Mixer& mixer) : _mixer(mixer) {}

Task Audio::play(Scope& owner, const Sound& sound, PlayOptions options) {
    Playback& playback = engineScheduler().add(std::make_shared<Playback>(_mixer, sound, std::move(options)));
    // Drops the tasks that are over, or the list would grow with every sound.
    std::erase_if(_playing, [](const Task& task) { return !task.active(); });
    return _playing.emplace_back(owner.adopt(playback));
}

Task Audio::play(Scope& owner, std::string_view name, PlayOptions options) {
    return play(owner, assets().sound(name), std::move(options));
}

void Audio::stopAll() {
    // The list is emptied before the first cancel, so the loop runs over a vector that nobody else
    // can reach.
    for (Task& task : std::exchange(_playing, {})) task.cancel();
    _mixer.stopAll();
}

void Audio::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    _mixer.setVolume(_volume);
}

}  // namespace velko
