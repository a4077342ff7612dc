#include "bake/sound/Mastering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "TemporaryFolder.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/OggFile.h"
#include "bake/sound/ScoreParser.h"

namespace velko::bake {
namespace {

Audio rendered(const std::string& text) {
    return render(parseScores(text).at(0));
}

/// A sine of a size and frequency, starting at a phase, in radians.
Samples sine(double seconds, double size, double hertz, double phase = 0) {
    Samples samples(samplesIn(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double turns = hertz * static_cast<double>(i) / SAMPLE_RATE;
        samples[i] = static_cast<float>(size * std::sin(2 * std::numbers::pi * turns + phase));
    }
    return samples;
}

double loudnessOf(const Audio& audio) {
    return Loudness::of(audio).integrated;
}

double truePeakOf(const Audio& audio) {
    return Loudness::of(audio).truePeak;
}

/// The pitch of a plain tone over the tenth of a second from `start`, by its rises through zero.
double hertzAt(const Audio& audio, double start) {
    constexpr double SECONDS = 0.1;
    const Samples& samples = audio.channels.front();
    int rises = 0;
    for (std::size_t i = samplesIn(start); i < samplesIn(start + SECONDS); ++i) {
        rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    }
    return rises / SECONDS;
}

TEST(Loudness, MeasuresKnownTonesAsTheStandardDoes) {
    // A 1 kHz sine at full scale in one channel is -3.01 LUFS; in two it is twice the power.
    const Samples tone = sine(2, 1, 1000);
    EXPECT_NEAR(loudnessOf({.channels = {tone}}), -3.01, 0.05);
    EXPECT_NEAR(loudnessOf({.channels = {tone, tone}}), 0, 0.05);
    EXPECT_NEAR(loudnessOf({.channels = {sine(2, 0.1, 1000)}}), -23.01, 0.05);
    EXPECT_NEAR(truePeakOf({.channels = {tone}}), 0, 0.05);

    // The gates leave silence out, all but the blocks that hold the tone's end, and a sound shorter than a
    // block is measured over its own length.
    Audio followedBySilence{.channels = {tone}};
    followedBySilence.resize(samplesIn(10));
    EXPECT_NEAR(loudnessOf(followedBySilence), -3.35, 0.05);
    EXPECT_NEAR(loudnessOf({.channels = {sine(0.1, 1, 1000)}}), -3.01, 0.1);
    EXPECT_EQ(loudnessOf({.channels = {Samples(samplesIn(1))}}), -HUGE_VAL);
}

TEST(Loudness, FindsThePeaksBetweenTheSamples) {
    // A quarter of the sample rate, shifted by an eighth of a turn: every sample is at 0.707, the wave at 1.
    const Audio between{.channels = {sine(0.5, 1, SAMPLE_RATE / 4.0, std::numbers::pi / 4)}};
    EXPECT_NEAR(between.peak(), std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(truePeakOf(between), 0, 0.2);
    const Samples peaks = truePeaksOf(between, false);
    EXPECT_NEAR(*std::max_element(peaks.begin() + 1000, peaks.begin() + 1004), 1, 0.01);

    // A loop's end is interpolated from its beginning, that of another sound from the silence after it, where
    // the wave rings as it falls.
    const Audio level{.channels = {Samples(100, 0.5f)}};
    EXPECT_NEAR(std::ranges::max(truePeaksOf(level, true)), 0.5, 0.005);
    EXPECT_GT(std::ranges::max(truePeaksOf(level, false)), 0.52);
}

TEST(Mastering, EffectsAndVoicesAreLevelledAndBeginAtOnceWithoutAClick) {
    for (const char* text :
         {"effect a\nflute: . . pp c5 e5", "effect a\nlength 0.5\nharp: ff c4+e4+g4",
          "effect a\nsquare 300>900 at=1 for=0.4 volume=4", "effect a\nnoise 900 for=1 shape=hold",
          "effect a\nnoise 3000 for=0.05", "speech a en \"Well done!\"", "speech a ko \"잘했어요\""}) {
        SCOPED_TRACE(text);
        const Audio audio = rendered(text);
        ASSERT_EQ(audio.channels.size(), 1u);
        EXPECT_NEAR(loudnessOf(audio), EFFECT_LOUDNESS, 0.3);
        EXPECT_LE(truePeakOf(audio), TRUE_PEAK_CEILING - 0.3);
        EXPECT_EQ(audio.channels[0].front(), 0);
        EXPECT_EQ(audio.channels[0].back(), 0);

        Audio beginning = audio;
        beginning.resize(samplesIn(0.03));
        EXPECT_GT(beginning.peak(), audio.peak() / 100);
    }
}

TEST(Mastering, MusicLiesUnderEffectsAndASofterSoundUnderItsKind) {
    const Audio music = rendered("music a\nflute: c5 e5 g5 c6");
    EXPECT_EQ(music.channels.size(), 2u);
    EXPECT_NEAR(loudnessOf(music), MUSIC_LOUDNESS, 0.3);
    EXPECT_NEAR(loudnessOf(rendered("effect a\nsofter 6\nflute: c5 e5")), EFFECT_LOUDNESS - 6, 0.3);
}

TEST(Mastering, TheLimiterTakesDownOnlyThePeaks) {
    // A crack, then a tone: at the loudness of an effect the crack would pass full scale.
    const Audio audio = rendered(
        "effect a\nreverb 0\nnoise 3000 for=0.02 volume=4\nsine 440 at=0.2 for=1.5 shape=hold volume=0.5");
    EXPECT_LE(truePeakOf(audio), TRUE_PEAK_CEILING - 0.3);
    Audio crack = audio;
    crack.resize(samplesIn(0.05));
    EXPECT_GT(truePeakOf(crack), TRUE_PEAK_CEILING - 1);

    // The tone, well after the crack, is as smooth as it was written: its peaks all alike.
    Audio tone = audio;
    tone.channels.front().erase(tone.channels.front().begin(),
                                tone.channels.front().begin() + samplesIn(0.7));
    tone.resize(samplesIn(0.5));
    const float size = tone.peak();
    std::vector<float> crests;
    const Samples& wave = tone.channels.front();
    for (std::size_t i = 1; i + 1 < wave.size(); ++i) {
        if (wave[i] > wave[i - 1] && wave[i] >= wave[i + 1]) crests.push_back(wave[i]);
    }
    ASSERT_GT(crests.size(), 100u);
    EXPECT_GT(std::ranges::min(crests), size * 0.98);
}

TEST(Mastering, AWrittenSoundStaysUnderTheCeilingOnceDecoded) {
    const TemporaryFolder folder;
    const Audio audio = rendered("effect a\nsquare 90 for=1 shape=hold\nnoise 4000 for=1 volume=2");
    writeMastered(audio, folder.path() / "a.ogg");
    const Audio decoded = readOgg(folder.path() / "a.ogg");
    EXPECT_LE(truePeakOf(decoded), TRUE_PEAK_CEILING);
    EXPECT_NEAR(loudnessOf(decoded), EFFECT_LOUDNESS, 0.5);
    EXPECT_NEAR(decoded.seconds(), audio.seconds(), 0.01);
}

/// The power of the change from one sample to the next beside that of the samples: more for a brighter sound.
double brightnessOf(const Audio& audio) {
    const Samples& samples = audio.channels.front();
    double change = 0, power = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        change += std::pow(samples[i] - samples[i - 1], 2);
        power += std::pow(samples[i], 2);
    }
    return change / power;
}

TEST(Mastering, NoiseSoundsAboveBelowOrAroundItsFrequencyAndAHitDiesAway) {
    const double low = brightnessOf(rendered("effect a\nnoise 300 for=1 pass=low shape=hold"));
    const double band = brightnessOf(rendered("effect a\nnoise 300 for=1 shape=hold"));
    const double high = brightnessOf(rendered("effect a\nnoise 3000 for=1 pass=high shape=hold"));
    EXPECT_LT(low, band / 4);
    EXPECT_GT(high, band * 4);

    EXPECT_LT(rendered("effect a\nreverb 0\nnoise 300 for=1 pass=low shape=hit").seconds(), 0.8);
    EXPECT_GT(rendered("effect a\nreverb 0\nnoise 300 for=1 pass=low").seconds(), 0.9);
}

TEST(Mastering, SweepsAndSlidesReachTheirPitches) {
    const Audio sweep = rendered("effect a\nsine a3>a5 for=2 shape=hold");
    EXPECT_NEAR(hertzAt(sweep, 0.95), 440, 15);

    const Audio slide = rendered("effect a\ntempo 30\nreverb 0\nocarina gate=1: a4>a5");
    EXPECT_NEAR(hertzAt(slide, 0.95), 622, 25);
}

TEST(Mastering, ALoopIsAsLongAsWrittenAndRingsOnIntoItsBeginning) {
    const Audio loop = rendered("effect a loop\nlength 1\nsine 150 at=0.8 for=0.5 shape=swell");
    const Samples& samples = loop.channels.front();
    EXPECT_EQ(loop.seconds(), 1);
    EXPECT_NEAR(hertzAt(loop, 0), 150, 10);
    EXPECT_LT(std::abs(samples.front() - samples.back()), loop.peak() / 40);

    EXPECT_EQ(rendered("music a loop\nharp: c4 . . . | g4 . . . |").seconds(), 4);
}

}  // namespace
}  // namespace velko::bake
