/*
 * Keeps sounds by key and plays them as tasks in one shared scope; a key remembers its latest
 * play, while the sound track has a single channel of its own.
 */
#include "app/controller/SoundManager.h"

#include "engine/audio/Audio.h"

namespace velko {

void SoundManager::addSound(std::string_view key, Sound sound) {
    _entries[std::string(key)].sound = std::move(sound);
}

void SoundManager::playSound(std::string_view key, const SoundOptions& options) {
    const auto found = _entries.find(key);
    if (found == _entries.end() || !found->second.sound || !_isSwitchedOn(options.type)) return;

    Entry& entry = found->second;
    PlayOptions play{.loops = options.loops, .offset = options.offset, .volume = options.volume};
    if (options.isSoundTrack) {
        stopSoundTrack();
        _soundTrack = audio().play(_playing, entry.sound, play);
        return;
    }
    // Plays of a key are numbered, so when plays 1 and 2 overlap, the end of play 1 finds the
    // count at 2 and emits nothing. The captured iterator stays valid because inserting into a map
    // moves no entry.
    play.onEnd = [this, found, number = ++entry.plays] {
        if (number == found->second.plays) emit(SOUND_COMPLETE, found->first);
    };
    entry.channel = audio().play(_playing, entry.sound, play);
}

void SoundManager::stopSound(std::string_view key) {
    if (const auto found = _entries.find(key); found != _entries.end()) found->second.channel.cancel();
}

}  // namespace velko
