#pragma once

#include <memory>

#include "engine/ports/Mixer.h"

namespace velko::host {

/// Sound output through SDL2_mixer; at most one exists at a time. Effects are decoded once and cached. Long
/// sounds are streamed, one at a time. With no audio device, nothing is heard and nothing fails.
class SdlMixer final : public Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;

    std::optional<Channel> play(const Sound& sound, int loops, Seconds offset, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;
    void setVolume(double volume) override;

private:
    class Device;

    /// Null where there is none.
    std::unique_ptr<Device> _device;
    Channel _lastChannel = 0;
};

}  // namespace velko::host
