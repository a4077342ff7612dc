/*
 * Plays short sounds on a fixed set of mixer voices and long ones on the single music stream.
 * `play` gives each request a fresh channel number, and `stop` later looks for that number in the
 * stream and among the voices. All of this goes through one device object, which is null when the
 * audio could not be opened, so that calls then do nothing. That object must go before the audio
 * is closed, because its destructor still halts voices and frees music.
 */
#include "host/sound/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "host/sound/EffectCache.h"

namespace velko::host {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BYTES_PER_FRAME = STEREO * sizeof(Sint16);
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 32;
// An effect of 20 s takes 3,528,000 bytes, so two of the longest fit in these 8 MiB.
constexpr std::size_t CACHE_BYTES = 8 << 20;
constexpr Seconds LONGEST_EFFECT = 20s;

// SDL_mixer's words for "any", "all" and "endlessly".
constexpr int ANY_VOICE = -1;
constexpr int ALL_VOICES = -1;
constexpr int ENDLESS = -1;

int toLevel(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool openDevice() {
    // Or a machine without a sound card would fill the terminal with complaints.
    snd_lib_error_set_handler(ignoreAlsaError);
    // Keeps SDL from taking SIGINT and SIGTERM for itself. Hints must be set before opening the
    // audio starts SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "velkoQz");
    // The final 0 allows no change of format: SDL converts for the hardware, and decoded samples
    // keep the 4 bytes per frame that `playEffect` counts with.
    return Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) == 0;
}

}  // namespace

/// The open audio device: its voices for effects and its one stream.
class SdlMixer::Device {
public:
    struct Play {
        Channel channel;
        int loops;
        Seconds offset;
        double volume;
    };

    Device() { Mix_AllocateChannels(VOICES); }
    ~Device() { stopAll(); }

    bool playEffect(const Sound& sound, const Play& play) {
        const int index = Mix_GroupAvailable(ANY_VOICE);
        const auto samples = index < 0 ? nullptr : _effects.get(sound.file);
        // Rounds to whole frames before counting bytes, so that the cut never splits a frame: 0.5
        // s is 22050 frames, or 88200 bytes.
        const auto skipped = std::lround(std::max(play.offset.count(), 0.0) * SAMPLE_RATE) * BYTES_PER_FRAME;
        if (!samples || skipped >= samples->alen) return false;

        // The voice is idle, so its former samples can be let go. The excerpt copies only the
        // chunk's header, and moving its start leaves the cached sound whole.
        Voice& voice = _voices[index] = {play.channel, samples, *samples};
        voice.excerpt.abuf += skipped;
        voice.excerpt.alen -= skipped;
        Mix_Volume(index, toLevel(play.volume));
        // SDL_mixer counts the repeats after the first playing here, so 3 loops become 2. For
        // music it counts the playings themselves.
        return Mix_PlayChannel(index, &voice.excerpt, play.loops == FOREVER ? ENDLESS : play.loops - 1) >= 0;
    }

    bool playStream(const Sound& sound, const Play& play) {
        _stream = {play.channel, play.volume, {Mix_LoadMUS(sound.file.c_str()), Mix_FreeMusic}};
        // The music level is the master volume times the stream's own, so it is set again for each
        // stream: 0.5 times 0.5 gives level 32 of 128.
        setVolume(_volume);
        const int times = play.loops == FOREVER ? ENDLESS : play.loops;
        return _stream.music && Mix_FadeInMusicPos(_stream.music.get(), times, 0, play.offset.count()) == 0;
    }

    void stop(Channel channel) {
        if (_stream.channel == channel) _stream = {};
        const auto voice = std::ranges::find(_voices, channel, &Voice::channel);
        if (voice != _voices.end()) Mix_HaltChannel(static_cast<int>(voice - _voices.begin()));
    }

    void stopAll() {
        // Halting comes first, as the mixer may read the samples until then.
        Mix_HaltChannel(ALL_VOICES);
        _voices = {};
        _stream = {};
    }

    void setVolume(double volume) {
        _volume = volume;
        Mix_MasterVolume(toLevel(volume));
        Mix_VolumeMusic(toLevel(volume * _stream.volume));
    }

private:
    struct Voice {
        // Channels handed out start at 1, so 0 marks a voice not used yet.
        Channel channel = 0;
        /// Keeps the samples alive, should the cache forget them while they play.
        std::shared_ptr<Mix_Chunk> samples;
        Mix_Chunk excerpt{};
    };
    struct Stream {
        Channel channel = 0;
        double volume = 1;
        /// Freeing it stops it.
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    };

    EffectCache _effects{CACHE_BYTES};
    std::array<Voice, VOICES> _voices;
    Stream _stream;
    double _volume = 1;
};

SdlMixer::SdlMixer() : _device(openDevice() ? std::make_unique<Device>() : nullptr) {}

SdlMixer::~SdlMixer() {
    _device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

std::optional<Mixer::Channel> SdlMixer::play(const Sound& sound, int loops, Seconds offset, double volume) {
    if (!_device) return std::nullopt;
    // A count below 1 plays once. Left at 0, it would reach SDL_mixer as -1, which means
    // endlessly.
    const Device::Play play{++_lastChannel, std::max(loops, 1), offset, volume};
    const bool heard =
        sound.length > LONGEST_EFFECT ? _device->playStream(sound, play) : _device->playEffect(sound, play);
    return heard ? std::optional(play.channel) : std::nullopt;
}

void SdlMixer::stop(Channel channel) {
    if (_device) _device->stop(channel);
}

void SdlMixer::stopAll() {
    if (_device) _device->stopAll();
}

void SdlMixer::setVolume(double volume) {
    if (_device) _device->setVolume(volume);
}

}  // namespace velko::host
