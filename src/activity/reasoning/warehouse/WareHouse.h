#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::warehouse {

/// "Vivododuzed Izud": a crab pushes seashells onto their seats, on seven maps under one countdown.
class WareHouse : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::warehouse
