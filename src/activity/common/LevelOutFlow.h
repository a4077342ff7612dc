#pragma once

#include <string>

#include "app/view/base/BaseActivity.h"

namespace velko {

/// A play of boards that each end with their seconds left as points, and a screen between one board and
/// the next: "레벨 1 완료!" with its button "시작", in every language.
template <std::derived_from<BaseGame> Game>
class LevelOutFlow : public Activity<Game> {
public:
    using Activity<Game>::Activity;

protected:
    static constexpr Seconds LEVEL_OUT_DELAY = 1s;

    static LevelOut levelOut() {
        return {[](int level) { return "레벨 " + std::to_string(level) + " 완료!"; }, "시작",
                LEVEL_OUT_DELAY};
    }
    /// The end of a board: its seconds left float up and count, and the next board follows, or the end.
    void prepareNextLevel(int secondsLeft) {
        this->showBonusScore("+" + std::to_string(secondsLeft));
        this->addScore(secondsLeft);
        this->advanceLevel();
    }
};

}  // namespace velko
