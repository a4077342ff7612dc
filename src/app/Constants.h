#pragma once

#include <string_view>

/// What more than one screen has to agree on. A value with a single reader lives with that reader.
namespace velko::Constants {

inline constexpr std::string_view EN_US = "en-US";
inline constexpr std::string_view KO_KR = "ko-KR";
inline constexpr std::string_view DEFAULT_LANGUAGE = EN_US;

// Design units
inline constexpr int DEFAULT_WIDTH = 1280;
/// The tallest stage, and so the height to which backgrounds are drawn.
inline constexpr int MAX_HEIGHT = 960;
/// The top bar of the game screens.
inline constexpr int TITLE_HEIGHT = 65;

inline constexpr std::string_view START_BG_NAME = "pastel_sky";

inline constexpr int DAYS_PER_PERIOD = 7;
inline constexpr int WORKDAYS_PER_PERIOD = 5;
inline constexpr int GAMES_PER_DAY = 4;

}  // namespace velko::Constants
