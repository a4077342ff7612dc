#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace velko::bake {

/// Plays a voice on its instrument of the sound font, in stereo, until the last note has died away.
/// `reverb` runs from 0 to 1. Several threads may call it at once.
Audio perform(const Voice& voice, double reverb);

}  // namespace velko::bake
