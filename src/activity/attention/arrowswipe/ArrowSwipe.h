#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::arrowswipe {

/// "Chasing Fishes": swipe the way that squid face, the way that goldfish move, and against the way that
/// sardines face, as often as one minute allows.
class ArrowSwipe : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::arrowswipe
