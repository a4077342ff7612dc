#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::donutslamdunk {

/// "Donut Dunk": cut the rope of a swinging donut so that it flies into a pair of hands, as often as 90
/// seconds allow.
class DonutSlamDunk : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::donutslamdunk
