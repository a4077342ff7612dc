#include "bake/sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/Filter.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/OggFile.h"
#include "bake/sound/Player.h"
#include "bake/sound/Speaker.h"
#include "bake/sound/Synthesis.h"

namespace velko::bake {
namespace {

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

/// The limiter aims this far under the ceiling, which leaves room for what the encoding adds to the peaks.
constexpr double LIMITER_MARGIN = 0.5;
/// Limiting that takes more than this many decibels off the peaks would be heard; beyond it, the whole sound
/// is made softer.
constexpr double MOST_LIMITING = 6;
/// The limiter turns down in this time before a peak, and back up over about this time after it.
constexpr double LOOKAHEAD_SECONDS = 0.0015;
constexpr double RELEASE_SECONDS = 0.05;
constexpr int ENCODING_ATTEMPTS = 3;
constexpr int LEVELLING_ROUNDS = 3;
/// Decibels of loudness that a sound may lack after limiting.
constexpr double CLOSE_ENOUGH = 0.1;

/// How loud a sound seems at its loudest moment, in decibels below full scale.
double loudestMomentOf(const Audio& audio) {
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

float gainFor(double decibels) {
    return static_cast<float>(gainOf(decibels));
}

Audio levelled(const Voice& voice, double reverb) {
    Audio audio = perform(voice, reverb);
    if (audio.peak() < SILENCE) throw std::runtime_error("a voice's notes lie beyond its instrument's range");
    audio.amplify(gainFor(VOICE_DECIBELS - loudestMomentOf(audio)) * static_cast<float>(voice.volume));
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
void ramp(auto begin, auto end, double seconds) {  // NOLINT(performance-unnecessary-value-param): iterators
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

/// Turns the peaks down to the ceiling, smoothly: the gain that each one needs is reached over the lookahead
/// before it, and given back over the release after it.
void limit(Audio& audio, double ceiling, bool wraps) {
    const Samples peaks = truePeaksOf(audio, wraps);
    const auto length = static_cast<std::ptrdiff_t>(audio.length());
    const auto lookahead = static_cast<std::ptrdiff_t>(samplesIn(LOOKAHEAD_SECONDS));
    const double release = std::exp(-1 / (RELEASE_SECONDS * SAMPLE_RATE));

    // Before its beginning and after its end, a sound that is not a loop is silent and needs no turning down.
    const auto place = [&](std::ptrdiff_t i) {
        return wraps ? (i % length + length) % length : i + lookahead;
    };
    const auto needed = [&](std::ptrdiff_t i) {
        if (!wraps && (i < 0 || i >= length)) return 1.0;
        const double peak = peaks[static_cast<std::size_t>((i % length + length) % length)];
        return peak > ceiling ? ceiling / peak : 1.0;
    };
    // The least gain over the lookahead after each point, given back slowly; for a loop, twice round, so that
    // its end leads into its beginning. Each is at most what the point `lookahead` later needs.
    const std::ptrdiff_t first = wraps ? 0 : -lookahead;
    std::vector<double> held(static_cast<std::size_t>(length + (wraps ? 0 : lookahead)));
    double gain = 1;
    for (int round = 0; round < (wraps ? 2 : 1); ++round) {
        for (std::ptrdiff_t i = first; i < length; ++i) {
            double least = 1;
            for (std::ptrdiff_t ahead = 0; ahead <= lookahead; ++ahead)
                least = std::min(least, needed(i + ahead));
            gain = std::min(least, 1 - (1 - gain) * release);
            held[static_cast<std::size_t>(place(i))] = gain;
        }
    }
    // The mean over the lookahead before a point is made of gains that are each at most what the point needs.
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        double sum = 0;
        for (std::ptrdiff_t back = 0; back <= lookahead; ++back)
            sum += held[static_cast<std::size_t>(place(i - back))];
        const auto smooth = static_cast<float>(sum / static_cast<double>(lookahead + 1));
        for (Samples& channel : audio.channels) channel[static_cast<std::size_t>(i)] *= smooth;
    }
}

/// Brings the sound to the loudness of its kind; where its peaks would then pass the ceiling, the limiter
/// takes them down to it. Limiting takes a little loudness away, which the next round gives back.
void level(Audio& audio, const Score& score) {
    const double wanted =
        (score.kind == Score::Kind::music ? MUSIC_LOUDNESS : EFFECT_LOUDNESS) - score.softer;
    const double ceiling = TRUE_PEAK_CEILING - LIMITER_MARGIN;
    double limiting = 0;
    for (int round = 0; round < LEVELLING_ROUNDS; ++round) {
        const double loudness = Loudness::of(audio).integrated;
        // The gates leave out all that is quieter than -70 LUFS.
        if (!std::isfinite(loudness)) throw std::runtime_error("nothing can be heard");
        double gain = wanted - loudness;
        if (round > 0 && gain < CLOSE_ENOUGH) return;
        double over = decibelsOf(std::ranges::max(truePeaksOf(audio, score.loop))) + gain - ceiling;
        if (over > MOST_LIMITING - limiting) {
            gain -= over - (MOST_LIMITING - limiting);
            over = MOST_LIMITING - limiting;
        }
        audio.amplify(gainFor(gain));
        if (over <= 0) return;
        limiting += over;
        limit(audio, gainOf(ceiling), score.loop);
    }
}

}  // namespace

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

void writeMastered(const Audio& audio, const std::filesystem::path& file) {
    Audio written = audio;
    for (int attempt = 0; attempt < ENCODING_ATTEMPTS; ++attempt) {
        writeOgg(written, file);
        const double over = Loudness::of(readOgg(file)).truePeak - TRUE_PEAK_CEILING;
        if (over <= 0) return;
        written.amplify(gainFor(-over - LIMITER_MARGIN / 2));
    }
    throw std::runtime_error("the encoding keeps raising the peaks above the ceiling");
}

}  // namespace velko::bake
