#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::make13 {

/// "Make 13": a pyramid solitaire against the clock, in which cards that add up to 13 leave the table.
class Make13 : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::make13
