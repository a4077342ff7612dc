#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::bunnyhop {

/// "Bunny Hop": hop one or two columns at a time along an endless row, clear of gaps and fire. A death or the
/// clock ends a trial, and the next goes on from the same spot.
class BunnyHop : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    void onUpdateScore(const LevelResult& hop) override { award(hop.score.value()); }
    void onLevelComplete(const LevelResult& /*death*/) override { endTrial(); }
    void onTimeOut() override;

    void endTrial();
};

}  // namespace velko::bunnyhop
