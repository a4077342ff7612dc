#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fluffycuddlies {

/// "Dadizez'u Vedazad": fill juice orders by joining chains of one fruit in a pile. Each order brings another
/// minute.
class FluffyCuddlies : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void onUpdateScore(const LevelResult& chain) override;
    void newLevel() override;
    int timeLimit() const override;
};

}  // namespace velko::fluffycuddlies
