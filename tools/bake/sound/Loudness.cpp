/*
 * Measures sounds in two ways. `Loudness::of` hands the whole sound to libebur128 and gets one
 * loudness and one true peak, while `truePeaksOf` interpolates by itself and gives a value for
 * every sample, which shows where the peaks lie. Both take the length from the first channel, so
 * the others must be as long.
 */
#include "bake/sound/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace velko::bake {
namespace {

constexpr unsigned long BLOCK_MILLISECONDS = 400;
constexpr double MILLISECONDS_IN_SECOND = 1000;

/// Points between two samples that the peak is looked for at, and the samples on each side that they are
/// interpolated from.
constexpr int OVERSAMPLING = 4;
constexpr int REACH = 12;

using Meter = std::unique_ptr<ebur128_state, decltype([](ebur128_state* meter) { ebur128_destroy(&meter); })>;

void check(int result) {
    if (result != EBUR128_SUCCESS)
        throw std::runtime_error("cannot measure the loudness (" + std::to_string(result) + ")");
}

/// A windowed sinc for each point between two samples, over the `2 * REACH` samples around it.
using Kernel = std::array<std::array<double, 2 * REACH>, OVERSAMPLING - 1>;

// For the point at 0.25, `t` runs from 11.25 down to -11.75. It is never whole, so the division by
// it never meets zero. The squared cosine falls to 0 at a distance of 12, which fades the sinc out
// where it would otherwise be cut off.
Kernel interpolationKernel() {
    Kernel kernel{};
    for (int point = 1; point < OVERSAMPLING; ++point) {
        const double offset = static_cast<double>(point) / OVERSAMPLING;
        for (int tap = 0; tap < 2 * REACH; ++tap) {
            // The distance from the sample `tap - REACH + 1` places on.
            const double t = offset - (tap - REACH + 1);
            const double window = std::pow(std::cos(std::numbers::pi * t / (2 * REACH)), 2);
            kernel[point - 1][tap] = std::sin(std::numbers::pi * t) / (std::numbers::pi * t) * window;
        }
    }
    return kernel;
}

}  // namespace

// A gain of 0.5 gives about -6, and a gain of 0 gives minus infinity.
double decibelsOf(double gain) {
    return 20 * std::log10(gain);
}

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

Loudness Loudness::of(const Audio& audio) {
    const auto channels = static_cast<unsigned>(audio.channels.size());
    const Meter meter(ebur128_init(channels, SAMPLE_RATE, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!meter) throw std::runtime_error("cannot measure the loudness");
    const auto milliseconds = static_cast<unsigned long>(audio.seconds() * MILLISECONDS_IN_SECOND);

    Samples interleaved;
    interleaved.reserve(audio.length() * channels);
    for (std::size_t i = 0; i < audio.length(); ++i) {
        for (const Samples& channel : audio.channels) interleaved.push_back(channel[i]);
    }
    // The count is in frames, one sample of each channel, and not in single samples.
    check(ebur128_add_frames_float(meter.get(), interleaved.data(), audio.length()));

    Loudness loudness;
    if (milliseconds < BLOCK_MILLISECONDS) {
        // With no full block to average, the global measure would give minus infinity. The window
        // is kept to at least 1 ms, as the milliseconds were rounded down and may be 0.
        check(ebur128_loudness_window(meter.get(), std::max(milliseconds, 1UL), &loudness.integrated));
    } else {
        check(ebur128_loudness_global(meter.get(), &loudness.integrated));
    }
    double peak = 0;
    for (unsigned channel = 0; channel < channels; ++channel) {
        double channelPeak = 0;
        check(ebur128_true_peak(meter.get(), channel, &channelPeak));
        peak = std::max(peak, channelPeak);
    }
    loudness.truePeak = decibelsOf(peak);
    return loudness;
}

Samples truePeaksOf(const Audio& audio, bool wraps) {
    // Built on the first call only; C++ guards this initialization when several threads arrive at
    // once.
    static const Kernel kernel = interpolationKernel();
    const auto length = static_cast<std::ptrdiff_t>(audio.length());
    Samples peaks(audio.length());
    for (const Samples& channel : audio.channels) {
        // The channel with what lies beyond its ends: silence, or for a loop its other end.
        std::vector<double> padded(audio.length() + 2 * REACH);
        for (std::ptrdiff_t i = -REACH; i < length + REACH; ++i) {
            const bool inside = i >= 0 && i < length;
            // The second remainder mends negative places: with a length of 5, -1 becomes 4. A loop
            // must have at least one sample, or this would divide by zero.
            if (inside || wraps)
                padded[static_cast<std::size_t>(i + REACH)] = channel[(i % length + length) % length];
        }
        for (std::ptrdiff_t i = 0; i < length; ++i) {
            // The padding shifts sample `i` to `i + REACH`, so `around[REACH - 1]` is the sample
            // itself and the taps cover `i - 11` to `i + 12`, in the order of the kernel.
            const double* around = &padded[static_cast<std::size_t>(i + 1)];
            double peak = std::abs(around[REACH - 1]);
            for (const auto& weights : kernel) {
                double value = 0;
                for (int tap = 0; tap < 2 * REACH; ++tap) value += weights[tap] * around[tap];
                peak = std::max(peak, std::abs(value));
            }
            // Keeps the largest value over the channels done so far.
            float& most = peaks[static_cast<std::size_t>(i)];
            most = std::max(most, static_cast<float>(peak));
        }
    }
    return peaks;
}

}  // namespace velko::bake
