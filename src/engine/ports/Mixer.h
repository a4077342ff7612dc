#pragma once

#include <optional>

#include "engine/audio/Sound.h"

namespace velko {

/// The sound output. The engine keeps the time of each sound itself, so a mixer reports nothing back.
class Mixer {
public:
    /// Never used twice, so stopping one that has ended is harmless.
    using Channel = long;

    virtual ~Mixer() = default;

    /// Empty when the sound is not heard: no device, no free channel, an unreadable file.
    virtual std::optional<Channel> play(const Sound& sound, int loops, Seconds offset, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(double volume) = 0;
};

}  // namespace velko
