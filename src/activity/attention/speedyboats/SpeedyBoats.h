#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::speedyboats {

/// "Speedy Boats": dodge the boats on a two-lane river that flows ever faster, for ten levels or until the
/// third crash.
class SpeedyBoats : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;

    void speedUp();
    void chargeCrash();
};

}  // namespace velko::speedyboats
