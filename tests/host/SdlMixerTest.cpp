/*
 * Plays sounds of one steady level through an SdlMixer whose output goes to a file, and tells from
 * the last samples of that file what was mixed and how loudly. Each test calls open() first, as
 * the mixer is empty until then, and afterwards writes wave files into the temporary folder to
 * play them. A steady sound adds its level times its volume, so a sum such as 4000 + 8000 shows
 * which sounds are on.
 */
#include <gmock/gmock.h>

#include <thread>

#include "TemporaryFolder.h"
#include "host/sound/SdlMixer.h"

namespace velko::host {
namespace {

constexpr std::uint32_t SAMPLE_RATE = 44100;
constexpr std::int16_t LEVEL = 8000;

template <class... Numbers>
std::string bytesOf(Numbers... numbers) {
    // The type of each argument sets the width of its field: an int gives four bytes, a short two.
    // The bytes come in the machine's own order, which is what a wave file wants on a
    // little-endian machine.
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// Listens through SDL's disk driver to sounds whose samples all have one level.
class SdlMixerTest : public testing::Test {
protected:
    void open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard.raw").c_str(), true);
        // Made after the variables are set, since SDL looks them up when audio starts. A second
        // open() destroys the earlier mixer here.
        mixer.emplace();
    }

    Sound steadySound(const std::string& name, Seconds length) {
        std::string samples;
        // 21 s give 926,100 samples, or 1,852,200 bytes.
        for (int i = 0; i < length.count() * SAMPLE_RATE; ++i) samples += bytesOf(LEVEL);
        const auto size = static_cast<std::uint32_t>(samples.size());
        const short pcm = 1, mono = 1, frameBytes = 2, bits = 16;
        const std::string format =
            bytesOf(16, pcm, mono, SAMPLE_RATE, SAMPLE_RATE * frameBytes, frameBytes, bits);
        // The 36 counts what follows the first size besides the samples: "WAVE" 4, the format
        // chunk 8 + 16, the head of the data chunk 8.
        const std::string wave =
            "RIFF" + bytesOf(size + 36) + "WAVEfmt " + format + "data" + bytesOf(size) + samples;
        return {name, folder.write(name + ".wav", wave), length};
    }

    /// Whether the output comes to this level. The sound card writes a file, which tells nobody, so the file
    /// is read now and then, for a minute at most.
    bool hears(std::int16_t level) {
        for (const auto limit = std::chrono::steady_clock::now() + 1min;
             std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(10ms)) {
            if (folder.read("heard.raw").ends_with(bytesOf(level, level))) return true;
        }
        return false;
    }

    // Declared before the mixer, so that it outlives it: the mixer may use the folder's files
    // until it is destroyed.
    TemporaryFolder folder;
    std::optional<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, MixesEffectsOverStreamedMusicAndObeysStopsAndVolume) {
    open("disk");
    const auto music = mixer->play(steadySound("music", 21s), FOREVER, 1s, 0.5);
    EXPECT_TRUE(hears(LEVEL / 2));
    const auto effect = mixer->play(steadySound("effect", 0.1s), FOREVER, 0.05s, 1);
    EXPECT_TRUE(hears(LEVEL / 2 + LEVEL));
    mixer->setVolume(0);
    EXPECT_TRUE(hears(0));
    mixer->setVolume(1);
    mixer->stop(music.value());
    // The music's 4000 has to be gone and the effect's 8000 to remain.
    EXPECT_TRUE(hears(LEVEL));
    mixer->stop(effect.value());
    EXPECT_TRUE(hears(0));
}

TEST_F(SdlMixerTest, ASoundPlaysOnThoughTheCacheForgetsIt) {
    open("disk");
    // Four quarters of 8000 are needed to reach 8000, so one sound that broke off would leave 6000
    // and fail.
    for (const char* name : {"a", "b", "c", "d"}) mixer->play(steadySound(name, 19s), FOREVER, 0s, 0.25);
    EXPECT_TRUE(hears(LEVEL));
}

TEST_F(SdlMixerTest, WhatCannotBeHeardGetsNoChannel) {
    open("dummy");
    const Sound beep = steadySound("beep", 0.1s);
    EXPECT_FALSE(mixer->play({"noise", folder.write("noise.ogg", "rubbish"), 1s}, 1, 0s, 1));
    EXPECT_FALSE(mixer->play(beep, 1, 1s, 1));
    while (mixer->play(beep, FOREVER, 0s, 1)) continue;
    // The loop above ends only when a play is refused, so the next one succeeds only if this gives
    // channels back.
    mixer->stopAll();
    EXPECT_TRUE(mixer->play(beep, 1, 0s, 1));

    // The mixer must be constructible without any output, and then refuse sounds and take
    // stopAll() quietly.
    open("no such driver");
    EXPECT_FALSE(mixer->play(beep, 1, 0s, 1));
    mixer->stopAll();
}

}  // namespace
}  // namespace velko::host
