#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::growvelko {

/// "Dangerous Planet": lift a flying saucer to the height of the next opening between two cliffs, until three
/// minutes are up or it has crashed three times.
class GrowVelko : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& pass) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::growvelko
