#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::highwaypatrol {

/// "Highway Patrol": for two minutes, steer a truck into the rocks on a three-lane road and around the cones.
class HighwayPatrol : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
};

}  // namespace velko::highwaypatrol
