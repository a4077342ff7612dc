#include "app/controller/SoundManager.h"

#include "app/ResourceManager.h"
#include "engine/audio/Audio.h"

namespace velko {
namespace {

bool isSwitchedOn(SoundType type) {
    const ResourceManager& resources = ResourceManager::getInstance();
    switch (type) {
        case SoundType::effect: return resources.soundEffectState;
        case SoundType::music: return resources.musicState;
        case SoundType::voice: return resources.voiceState;
    }
    return true;
}

}  // namespace

void SoundManager::addSound(std::string_view key, Sound sound) {
    _entries[std::string(key)].sound = std::move(sound);
}

void SoundManager::playSound(std::string_view key, const SoundOptions& options) {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !found->second.sound || !isSwitchedOn(options.type)) return;

    Entry& entry = found->second;
    PlayOptions play{.loops = options.loops, .offset = options.offset, .volume = options.volume};
    if (options.isSoundTrack) {
        stopSoundTrack();
        _soundTrack = audio().play(_playing, entry.sound, play);
        return;
    }
    play.onEnd = [this, found, number = ++entry.plays] {
        if (number == found->second.plays) emit(SOUND_COMPLETE, found->first);
    };
    entry.channel = audio().play(_playing, entry.sound, play);
}

void SoundManager::stopSound(std::string_view key) {
    if (const auto found = _entries.find(key); found != _entries.end()) found->second.channel.cancel();
}

}  // namespace velko
