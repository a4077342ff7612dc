#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Scope.h"
#include "engine/audio/Sound.h"

namespace velko {

// The keys that data files commonly bind.
inline constexpr std::string_view SOUND_SELECT = "sound_select";
inline constexpr std::string_view SOUND_CORRECT = "sound_correct";
inline constexpr std::string_view SOUND_WRONG = "sound_wrong";
inline constexpr std::string_view SOUND_SUCCESS = "sound_success";
inline constexpr std::string_view SOUND_FAIL = "sound_fail";
inline constexpr std::string_view SOUND_SHUFFLE = "sound_shuffle";
inline constexpr std::string_view SOUND_BEEP = "sound_beep";
inline constexpr std::string_view SOUND_HIT = "sound_hit";
inline constexpr std::string_view SOUND_BGM = "sound_bgm";

/// The latest play of the key in the payload has ended by itself.
inline constexpr Event<std::string> SOUND_COMPLETE{"sound_complete"};

/// Each kind has an application-wide switch.
enum class SoundType { effect, music, voice };

struct SoundOptions {
    SoundType type = SoundType::effect;
    /// Plays on the one sound-track channel, in place of what that was playing.
    bool isSoundTrack = false;
    int loops = 1;  ///< times in a row, or `FOREVER`
    Seconds offset{};
    double volume = 1;
};

/// The sounds of the running activity, by key. They stop when it goes.
class SoundManager : public EventSource {
public:
    /// Asked before each play whether sounds of its kind are switched on.
    explicit SoundManager(std::function<bool(SoundType)> isSwitchedOn)
        : _isSwitchedOn(std::move(isSwitchedOn)) {}

    /// Replaces a sound that had the key before.
    void addSound(std::string_view key, Sound sound);
    /// A key without a sound plays nothing. An earlier play of the key goes on beside the new one.
    void playSound(std::string_view key, const SoundOptions& options = {});
    /// Stops the key's latest play.
    void stopSound(std::string_view key);
    void stopSoundTrack() { _soundTrack.cancel(); }

private:
    struct Entry {
        Sound sound;
        Task channel;
        int plays = 0;
    };

    std::function<bool(SoundType)> _isSwitchedOn;
    std::map<std::string, Entry, std::less<>> _entries;
    Task _soundTrack;
    Scope _playing;
};

}  // namespace velko
