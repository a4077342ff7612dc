#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace velko::bake {

/// The samples of a sweep, from its own start. The same sweep always gives the same samples.
Samples synthesize(const Sweep& sweep);

}  // namespace velko::bake
