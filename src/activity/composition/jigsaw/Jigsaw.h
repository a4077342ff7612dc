#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::jigsaw {

/// "Jigsaw": put three pictures together, of 6, 16 and 24 pieces, within four minutes.
class Jigsaw : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
};

}  // namespace velko::jigsaw
