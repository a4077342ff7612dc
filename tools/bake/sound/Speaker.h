#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace velko::bake {

/// Says a text in a calm, slow voice. Several threads may call it; they take turns.
Samples speak(const Speech& speech);

}  // namespace velko::bake
