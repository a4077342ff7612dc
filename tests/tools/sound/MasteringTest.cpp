#include "bake/sound/Mastering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bake/sound/ScoreParser.h"

namespace velko::bake {
namespace {

Audio rendered(const std::string& text) {
    return render(parseScores(text).at(0));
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

TEST(Mastering, EffectsAreLevelledAndBeginAtOnceWithoutAClick) {
    for (const char* text :
         {"effect a\nflute: . . pp c5 e5", "effect a\nlength 0.5\nharp: ff c4+e4+g4",
          "effect a\nsquare 300>900 at=1 for=0.4 volume=4", "effect a\nnoise 900 for=1 shape=hold",
          "speech a en \"Well done!\"", "speech a ko \"잘했어요\""}) {
        SCOPED_TRACE(text);
        const Audio audio = rendered(text);
        ASSERT_EQ(audio.channels.size(), 1u);
        EXPECT_NEAR(loudnessOf(audio), -22, 1.5);
        EXPECT_LE(audio.peak(), PEAK_CEILING + 1e-6);
        EXPECT_EQ(audio.channels[0].front(), 0);
        EXPECT_EQ(audio.channels[0].back(), 0);

        Audio beginning = audio;
        beginning.resize(samplesIn(0.03));
        EXPECT_GT(beginning.peak(), audio.peak() / 100);
    }
}

TEST(Mastering, AClickIsHeldToTheCeilingAndMusicLiesUnderEffects) {
    EXPECT_FLOAT_EQ(rendered("effect a\nnoise 3000 for=0.01").peak(), PEAK_CEILING);

    const Audio music = rendered("music a\nflute: c5 e5");
    EXPECT_EQ(music.channels.size(), 2u);
    EXPECT_LT(loudnessOf(music), loudnessOf(rendered("effect a\nflute: c5 e5")) - 5);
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
