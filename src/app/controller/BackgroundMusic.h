#pragma once

#include <string>

#include "engine/Random.h"
#include "engine/Scope.h"

namespace velko {

/// Plays the "bgm_" sounds of the current assets round and round, in an order shuffled once.
class BackgroundMusic {
public:
    explicit BackgroundMusic(Scope& owner);

    /// Does nothing while a track is playing.
    void initBGM();
    /// A stopped track is not resumed: the next start plays the one after it.
    void stopBgm() { _playback.cancel(); }

private:
    void playNext();

    Scope& _owner;
    Ring<std::string> _tracks;
    Task _playback;
};

}  // namespace velko
