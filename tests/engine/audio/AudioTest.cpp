/*
 * Plays one-second sounds through the engine's audio into a mixer that makes no sound and keeps
 * only the set of channels started and not yet stopped. Time moves only by engine.advance, so the
 * moment of an end can be checked exactly.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/ports/Mixer.h"

namespace velko {
namespace {

struct FakeMixer : Mixer {
    std::optional<Channel> play(const Sound&, int, Seconds, double) override {
        // Channels count up from 1 and are not reused, so a late stop cannot hit a newer sound.
        return hasDevice ? std::optional(*unstopped.insert(++last).first) : std::nullopt;
    }
    void stop(Channel channel) override { unstopped.erase(channel); }
    void stopAll() override { unstopped.clear(); }
    void setVolume(double) override {}

    bool hasDevice = true;
    Channel last = 0;
    std::set<Channel> unstopped;
};

class AudioTest : public testing::Test {
protected:
    Task play(PlayOptions options = {}) {
        options.onEnd = [this] { ++ends; };
        return audio().play(owner, Sound{"bell", "bell.ogg", 1s}, options);
    }

    FakeMixer mixer;
    Engine engine{{.mixer = &mixer}, {1280, 720}};
    Scope owner;
    int ends = 0;
};

TEST_F(AudioTest, ReportsTheEndOnTimeWithoutADevice) {
    mixer.hasDevice = false;
    // Two loops of 1 s begun 0.5 s in leave 2 - 0.5 = 1.5 s, so the end comes between the 1.4 s
    // and 1.5 s checks.
    play({.loops = 2, .offset = 0.5s});
    play({.loops = FOREVER});
    engine.advance(1.4s);
    EXPECT_EQ(ends, 0);
    engine.advance(0.1s);
    EXPECT_EQ(ends, 1);
    engine.advance(60s);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, AStoppedSoundFallsSilentAndReportsNoEnd) {
    play().cancel();
    EXPECT_TRUE(mixer.unstopped.empty());
    play();
    audio().stopAll();
    play();
    // This leaves a sound that has begun playing; only cancel() below stops it.
    owner.cancelPending();
    EXPECT_EQ(mixer.unstopped.size(), 1);
    owner.cancel();
    EXPECT_TRUE(mixer.unstopped.empty());
    engine.advance(2s);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace velko
