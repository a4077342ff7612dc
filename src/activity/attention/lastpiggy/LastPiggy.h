#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::lastpiggy {

/// "Last Piggy": jump piggies over each other until only one is left, in ten pens of twenty seconds each.
class LastPiggy : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
    void awardTrialsLeft();
};

}  // namespace velko::lastpiggy
