#pragma once

#include <cstddef>
#include <vector>

namespace velko::bake {

constexpr int SAMPLE_RATE = 44100;

/// The samples of one channel, full scale at ±1.
using Samples = std::vector<float>;

/// The number of samples that fill a time in seconds.
std::size_t samplesIn(double seconds);

/// A sound in memory: one channel, or a left and a right one of the same length.
struct Audio {
    std::vector<Samples> channels;

    std::size_t length() const { return channels.front().size(); }
    double seconds() const { return static_cast<double>(length()) / SAMPLE_RATE; }

    /// The size of the largest sample.
    float peak() const;

    /// Cuts the end off or adds silence.
    void resize(std::size_t length);

    void amplify(float gain);

    /// Adds samples to every channel from a position on, growing as needed.
    void mix(const Samples& samples, std::size_t position);

    /// Adds a sound of as many channels, from the beginning.
    void mix(const Audio& other);

    /// The mean of the channels.
    Audio mono() const;
};

}  // namespace velko::bake
