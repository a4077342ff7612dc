#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::ruvavuru {

/// "Zozuriv Ivido": eighteen holes of golf, seen from the side, against one countdown. Fewer strokes score
/// more.
class RuvaVuru : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void initGame() override;
    void newLevel() override;
    void prepareNextLevel();
};

}  // namespace velko::ruvavuru
