#pragma once

#include <chrono>

namespace velko {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// A moment on the wall clock, in milliseconds since the Unix epoch.
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Logic advances in fixed steps, this many a second.
inline constexpr int FRAME_RATE = 30;
inline constexpr Seconds FRAME_TIME{1.0 / FRAME_RATE};

/// As a number of repetitions: until stopped.
inline constexpr int FOREVER = 2147483647;

}  // namespace velko
