#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace velko::bake {

/// No sample of a finished sound is larger, which leaves room for three to peak together.
constexpr float PEAK_CEILING = 0.33f;

/// How loud a sound seems at its loudest moment, in decibels below full scale.
double loudnessOf(const Audio& audio);

/// The finished sound of a score: mono for an effect and stereo for music, at the common level of its kind,
/// with neither silence nor a click at its ends. A loop's end runs on into its beginning.
/// Several threads may call it at once.
Audio render(const Score& score);

}  // namespace velko::bake
