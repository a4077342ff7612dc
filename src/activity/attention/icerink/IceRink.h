#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::icerink {

/// "Ice Rink Manager": slide penguins, who cannot stop by themselves, onto the holes of five rinks in as few
/// moves as possible.
class IceRink : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    /// Moves are only charged for when the rink is solved.
    void onUpdateScore(const LevelResult& /*move*/) override { updateDashboard(); }
    void onLevelComplete(const LevelResult& level) override;
    void onSolved();
    void finishWithTimeBonus();
};

}  // namespace velko::icerink
