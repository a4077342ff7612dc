/*
 * Does the sample arithmetic for sounds: both forms of mixing lengthen the sound before they add
 * to it, and sums may pass full scale, as nothing here clips them.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velko::bake {

// Rounds to the nearest sample, so 0.0015 s (66.15 samples) gives 66. The time must not be
// negative, as the result is unsigned.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

float Audio::peak() const {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Audio::resize(std::size_t length) {
    for (Samples& channel : channels) channel.resize(length);
}

void Audio::amplify(float gain) {
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void Audio::mix(const Samples& samples, std::size_t position) {
    resize(std::max(length(), position + samples.size()));
    for (Samples& channel : channels) {
        for (std::size_t i = 0; i < samples.size(); ++i) channel[position + i] += samples[i];
    }
}

void Audio::mix(const Audio& other) {
    resize(std::max(length(), other.length()));
    for (std::size_t side = 0; side < channels.size(); ++side) {
        // `other` needs a channel for each one here. Where it is shorter, the transform stops at
        // its end and leaves the rest as it was.
        std::ranges::transform(other.channels[side], channels[side], channels[side].begin(), std::plus());
    }
}

Audio Audio::mono() const {
    Audio sum{.channels = {Samples()}};
    for (const Samples& channel : channels) sum.mix(channel, 0);
    sum.amplify(1.0f / static_cast<float>(channels.size()));
    return sum;
}

}  // namespace velko::bake
