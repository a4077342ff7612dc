#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::lastegg {

/// "Fox In The Coop": hold the fox's basket under the right ramp for three minutes, while the eggs come
/// faster with every ten that are caught.
class LastEgg : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void newLevel() override;
    void onUpdateScore(const LevelResult& egg) override;

    void raiseLevel();

    int _numEggsCollect = 0;
};

}  // namespace velko::lastegg
