#pragma once

#include <string_view>

#include "bake/sound/Score.h"

namespace velko::bake {

constexpr int DRUM_BANK = 128;

/// The instrument that scores call by this name; "drums" is the drum kit.
std::optional<Instrument> instrumentNamed(std::string_view name);

/// The drum kit's key for a name such as "kick".
std::optional<int> drumNamed(std::string_view name);

}  // namespace velko::bake
