#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::bunnyhop2 {

/// "Froggy Hop": climb floating islands by touching the side of the next one, clear of pumpkins. A fall or
/// the clock ends a trial, and the next goes on from the same row.
class BunnyHop2 : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    void onUpdateScore(const LevelResult& hop) override;
    void onLevelComplete(const LevelResult& /*fall*/) override { endTrial(); }
    void onTimeOut() override;

    void endTrial();
};

}  // namespace velko::bunnyhop2
