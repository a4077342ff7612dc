#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zavidarid {

/// "Duzozav Ed Adorod": draw lines that lead a faucet's water into a cup, ten times in three minutes.
class ZaviDarid : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::zavidarid
