#pragma once

#include <string_view>
#include <vector>

#include "engine/Scope.h"
#include "engine/audio/Sound.h"

namespace velko {

class Mixer;

struct PlayOptions {
    int loops = 1;  ///< times in a row, or `FOREVER`
    Seconds offset{};
    double volume = 1;
    /// Called when the sound has played to its end, with or without an audio device; not when it is stopped.
    Action onEnd;
};

/// Plays sounds through the mixer and keeps their time on the engine's clock.
class Audio {
public:
    explicit Audio(Mixer& mixer);

    /// The sound stops when the task or its owner is cancelled; `Scope::cancelPending` lets it ring out.
    Task play(Scope& owner, const Sound& sound, PlayOptions options = {});
    /// By name, from the current assets.
    Task play(Scope& owner, std::string_view name, PlayOptions options = {});
    /// No sound that is stopped this way reports its end.
    void stopAll();

    /// Over all sounds, from 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume);

private:
    Mixer& _mixer;
    double _volume = 1;
    std::vector<Task> _playing;
};

/// The running engine's sound.
Audio& audio();

}  // namespace velko
