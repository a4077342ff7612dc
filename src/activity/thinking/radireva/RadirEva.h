#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::radireva {

/// "Zidadudo Zodaz": a dog walks straight on and turns right where it cannot; stones, arrows and escalators
/// must be placed to lead it to the teleport. Each of seven levels has a countdown of its own.
class RadirEva : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    int timeLimit() const override;
    void onLevelComplete(const LevelResult& level) override;
};

}  // namespace velko::radireva
