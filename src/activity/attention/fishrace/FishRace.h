#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fishrace {

/// "FishRace": three races against ever faster fish, in which the hero swims as fast as the player taps.
class FishRace : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::fishrace
