#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::findingnemo {

/// "Finding Hero": swipe the way that the middle fish of a school faces, whichever way the others do, as
/// often as one minute allows.
class FindingNemo : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::findingnemo
