#pragma once

#include <string>

#include "app/view/base/BaseLevelOut.h"

namespace velko {

/// The screen between levels that several games share, a second after the level's result: "레벨 1 완료!" with
/// its button "시작", in every language.
inline LevelOut levelCompleteScreen() {
    constexpr Seconds DELAY = 1s;
    return {[](int level) { return "레벨 " + std::to_string(level) + " 완료!"; }, "시작", DELAY};
}

}  // namespace velko
