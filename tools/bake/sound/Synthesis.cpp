#include "bake/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bake/sound/Filter.h"

namespace velko::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double AMPLITUDE = 0.25;
constexpr double ATTACK_SECONDS = 0.003;
constexpr double HOLD_RAMP_SECONDS = 0.015;
constexpr double PLUCK_DECAY = 3;
/// A hit dies away evenly in decibels, by 60 over its length.
constexpr double HIT_DECAY = 6.9;
constexpr double SEMITONES_IN_OCTAVE = 12;

/// Of white noise, a low pass lets through about this many times its edge over the sample rate.
constexpr double LOW_PASS_WIDTH = 2.2;

/// Overtones fade out towards this frequency, which keeps tones mellow and free of aliasing.
constexpr double BRIGHTEST_HERTZ = 7000;

/// A held sweep fades out after its end just as it faded in, so that a loop of it joins evenly.
double soundingSeconds(const Sweep& sweep) {
    return sweep.length + (sweep.envelope == Sweep::Envelope::hold ? HOLD_RAMP_SECONDS : 0);
}

double envelopeAt(const Sweep& sweep, double time) {
    const double progress = time / sweep.length;
    if (sweep.envelope == Sweep::Envelope::swell) return std::pow(std::sin(std::numbers::pi * progress), 2);
    if (sweep.envelope == Sweep::Envelope::hold) {
        return std::min({1.0, time / HOLD_RAMP_SECONDS, (soundingSeconds(sweep) - time) / HOLD_RAMP_SECONDS});
    }
    const double decay = sweep.envelope == Sweep::Envelope::hit ? HIT_DECAY : PLUCK_DECAY;
    return std::min(1.0, time / ATTACK_SECONDS) * std::exp(-decay * progress) * (1 - progress * progress);
}

/// Glides evenly in pitch, which is by equal ratios of frequency.
double hertzAt(const Sweep& sweep, double time) {
    const std::size_t last = sweep.hertz.size() - 1;
    const double position = std::min(1.0, time / sweep.length) * static_cast<double>(last);
    const auto stop = static_cast<std::size_t>(position);
    const double ratio = sweep.hertz[std::min(stop + 1, last)] / sweep.hertz[stop];
    const double vibrato = sweep.vibrato * std::sin(TURN * sweep.rate * time) / SEMITONES_IN_OCTAVE;
    return sweep.hertz[stop] * std::pow(ratio, position - static_cast<double>(stop)) * std::exp2(vibrato);
}

class Oscillator {
public:
    explicit Oscillator(const Sweep& sweep)
        : _sweep(sweep),
          _band(passOf(sweep.band), sweep.hertz.front(), sweep.sharpness),
          _random(static_cast<unsigned>(samplesIn(sweep.start) + samplesIn(sweep.length))) {}

    double next(double hertz) { return _sweep.wave == Sweep::Wave::noise ? noise(hertz) : tone(hertz); }

private:
    double tone(double hertz) {
        _phase += TURN * hertz / SAMPLE_RATE;
        double sum = std::sin(_phase);
        if (_sweep.wave == Sweep::Wave::sine) return sum;
        for (int overtone = 3; overtone * hertz < BRIGHTEST_HERTZ; overtone += 2) {
            const int weakening = _sweep.wave == Sweep::Wave::square ? overtone : overtone * overtone;
            sum += std::sin(overtone * _phase) / weakening * (1 - overtone * hertz / BRIGHTEST_HERTZ);
        }
        return sum;
    }

    static Filter::Pass passOf(Sweep::Band band) {
        switch (band) {
            case Sweep::Band::low: return Filter::Pass::low;
            case Sweep::Band::high: return Filter::Pass::high;
            case Sweep::Band::band: break;
        }
        return Filter::Pass::band;
    }

    /// A narrow or low band lets little through; this makes every band about as strong as a tone.
    double noise(double hertz) {
        _band.tune(hertz);
        const double sample = _band.next(_white(_random));
        switch (_sweep.band) {
            case Sweep::Band::band:
                return sample * std::sqrt(SAMPLE_RATE / (std::numbers::pi * hertz * _sweep.sharpness));
            case Sweep::Band::low: return sample * std::sqrt(SAMPLE_RATE / (LOW_PASS_WIDTH * hertz));
            case Sweep::Band::high: break;
        }
        return sample;
    }

    const Sweep& _sweep;
    double _phase = 0;
    Filter _band;
    std::mt19937 _random;
    std::uniform_real_distribution<float> _white{-1, 1};
};

}  // namespace

Samples synthesize(const Sweep& sweep) {
    Oscillator oscillator(sweep);
    Samples samples(samplesIn(soundingSeconds(sweep)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double pulse = 1 - sweep.tremolo * (1 - std::cos(TURN * sweep.rate * time)) / 2;
        const double amplitude = AMPLITUDE * sweep.volume * envelopeAt(sweep, time) * pulse;
        samples[i] = static_cast<float>(amplitude * oscillator.next(hertzAt(sweep, time)));
    }
    return samples;
}

}  // namespace velko::bake
