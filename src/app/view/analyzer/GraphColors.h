#pragma once

#include <array>

#include "engine/Color.h"

namespace velko {

/// The report's two ramps, from pale to strong: light blue for the bars, amber for the donut.
inline constexpr std::array<std::array<Color, 6>, 2> GRAPH_COLORS{{
    {0xE1F5FE, 0xB3E5FC, 0x81D4FA, 0x4FC3F7, 0x29B6F6, 0x03A9F4},
    {0xFFF8E1, 0xFFECB3, 0xFFE082, 0xFFD54F, 0xFFCA28, 0xFFC107},
}};

}  // namespace velko
