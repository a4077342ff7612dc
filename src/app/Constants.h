#pragma once

#include <array>
#include <string_view>

#include "engine/Color.h"

#include "engine/Color.h"

/// What more than one screen has to agree on. A value with a single reader lives with that reader.
namespace velko::Constants {

inline constexpr std::string_view EN_US = "en-US";
inline constexpr std::string_view KO_KR = "ko-KR";
inline constexpr std::string_view DEFAULT_LANGUAGE = EN_US;

// Design units
inline constexpr int DEFAULT_WIDTH = 1280;
/// The tallest stage, and so the height to which backgrounds are drawn.
inline constexpr int MAX_HEIGHT = 960;

inline constexpr std::string_view START_BG_NAME = "pastel_sky";
/// The yellow of titles, and of the glow round what is selected.
inline constexpr Color HIGHLIGHT_COLOR = 0xFFFF00;

inline constexpr int DAYS_PER_PERIOD = 7;
inline constexpr int WORKDAYS_PER_PERIOD = 5;
inline constexpr int GAMES_PER_DAY = 4;

/// From BPI 1, the best, to BPI 10.
inline constexpr std::array<Color, 10> BPI_COLORS{0x0277BD, 0x039BE5, 0x4FC3F7, 0x66BB6A, 0x81C784,
                                                  0xA5D6A7, 0xC8E6C9, 0xFFC107, 0xFFA000, 0xFF6F00};

}  // namespace velko::Constants
