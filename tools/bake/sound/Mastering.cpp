#include "bake/sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/Filter.h"
#include "bake/sound/Player.h"
#include "bake/sound/Speaker.h"
#include "bake/sound/Synthesis.h"

namespace velko::bake {
namespace {

constexpr double EFFECT_DECIBELS = -21;
constexpr double MUSIC_DECIBELS = -27;

/// The instruments differ widely in strength; each voice is brought to this, about that of a sweep.
constexpr double VOICE_DECIBELS = -20;

/// The ear sums sound over about this time, and makes little of what is below this frequency.
constexpr double HEARING_SECONDS = 0.2;
constexpr double HEARING_HERTZ = 120;

constexpr double RUMBLE_HERTZ = 35;
constexpr float SILENCE = 1e-5f;

// Shares of the peak at which a sound counts as begun and as over.
constexpr float ONSET = 0.01f;
constexpr float DIED_AWAY = 0.004f;

constexpr double FADE_IN_SECONDS = 0.001;
constexpr double FADE_OUT_SECONDS = 0.01;

/// A sound that is cut to a length fades over this share of it, but never for longer than a second.
constexpr double CUT_FADE_SHARE = 0.35;
constexpr double LONGEST_FADE_SECONDS = 1;

float gainOf(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

Audio levelled(const Voice& voice, double reverb) {
    Audio audio = perform(voice, reverb);
    if (audio.peak() < SILENCE) throw std::runtime_error("a voice's notes lie beyond its instrument's range");
    audio.amplify(gainOf(VOICE_DECIBELS - loudnessOf(audio)) * static_cast<float>(voice.volume));
    return audio;
}

Audio mixOf(const Score& score) {
    Audio audio{.channels = {Samples(), Samples()}};
    for (const Voice& voice : score.voices) audio.mix(levelled(voice, score.reverb));
    if (score.kind == Score::Kind::effect) audio = audio.mono();
    for (const Sweep& sweep : score.sweeps) audio.mix(synthesize(sweep), samplesIn(sweep.start));
    if (score.speech) audio.mix(speak(*score.speech), 0);

    audio.resize(audio.length() + samplesIn(HEARING_SECONDS));
    for (Samples& channel : audio.channels) Filter(Filter::Pass::high, RUMBLE_HERTZ).apply(channel);
    return audio;
}

/// Lays what rings on past the loop's end over its beginning, as it would sound in the next round.
void fold(Audio& audio, std::size_t length) {
    for (Samples& channel : audio.channels) {
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    audio.resize(length);
}

void trimSilence(Audio& audio) {
    const float peak = audio.peak();
    const auto above = [peak](float share) {
        return [=](float sample) { return std::abs(sample) >= peak * share; };
    };
    auto begin = std::ssize(audio.channels.front());
    std::ptrdiff_t end = 0;
    for (const Samples& channel : audio.channels) {
        begin = std::min(begin, std::ranges::find_if(channel, above(ONSET)) - channel.begin());
        end =
            std::max(end, channel.rend() - std::find_if(channel.rbegin(), channel.rend(), above(DIED_AWAY)));
    }
    for (Samples& channel : audio.channels) channel = Samples(channel.begin() + begin, channel.begin() + end);
}

/// Raises the samples of a range from silence to their full size.
void ramp(auto begin, auto end, double seconds) {
    const auto count = std::min<std::ptrdiff_t>(end - begin, samplesIn(seconds));
    for (std::ptrdiff_t i = 0; i < count; ++i) begin[i] *= static_cast<float>(i) / static_cast<float>(count);
}

void shapeEnds(Audio& audio, std::optional<double> length) {
    trimSilence(audio);
    double fadeOut = FADE_OUT_SECONDS;
    if (length && *length < audio.seconds()) {
        audio.resize(samplesIn(*length));
        fadeOut = std::min(*length * CUT_FADE_SHARE, LONGEST_FADE_SECONDS);
    }
    for (Samples& channel : audio.channels) {
        ramp(channel.begin(), channel.end(), FADE_IN_SECONDS);
        ramp(channel.rbegin(), channel.rend(), fadeOut);
    }
}

void level(Audio& audio, const Score& score) {
    const double wanted = score.kind == Score::Kind::music ? MUSIC_DECIBELS : EFFECT_DECIBELS;
    const float gain = std::min(gainOf(wanted - loudnessOf(audio)), PEAK_CEILING / audio.peak());
    audio.amplify(gain * gainOf(-score.softer));
}

}  // namespace

double loudnessOf(const Audio& audio) {
    Samples heard = audio.mono().channels.front();
    Filter(Filter::Pass::high, HEARING_HERTZ).apply(heard);

    const std::size_t window = samplesIn(HEARING_SECONDS);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

Audio render(const Score& score) {
    Audio audio = mixOf(score);
    if (audio.peak() < SILENCE) throw std::runtime_error("nothing can be heard");
    if (score.loop) {
        fold(audio, samplesIn(score.length.value()));
    } else {
        shapeEnds(audio, score.length);
    }
    level(audio, score);
    return audio;
}

}  // namespace velko::bake
