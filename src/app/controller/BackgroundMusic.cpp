/*
 * Keeps one track playing at a time, as the end of each starts the next from the ring.
 */
#include "app/controller/BackgroundMusic.h"

#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"

namespace velko {

BackgroundMusic::BackgroundMusic(Scope& owner)
    : _owner(owner), _tracks(rng().shuffled(assets().soundNames("bgm_"))) {}

void BackgroundMusic::initBGM() {
    // The size check keeps next from being asked of an empty ring.
    if (!_playback.active() && _tracks.size() > 0) playNext();
}

void BackgroundMusic::playNext() {
    _playback = audio().play(_owner, _tracks.next(), {.onEnd = [this] { playNext(); }});
}

}  // namespace velko
