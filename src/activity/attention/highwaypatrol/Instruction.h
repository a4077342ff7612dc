#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::highwaypatrol {

/// Shows the road and the monitor, and lets the player drive until the truck has met five items.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    static constexpr double DEMO_SCALE = 0.75;
    static constexpr int DEMO_ITEMS = 5;

    void initGameElements() override {
        demo().setPivot(stageCenter());
        demo().place({.at = stageCenter(), .scale = DEMO_SCALE});
    }

    std::vector<Scene> scenes() override {
        return {{.until = Gate::messageShown},
                {.enter = [this] { demo().showLane(); }, .leave = [this] { demo().hideLane(); }},
                {.enter = start(),
                 .touchable = true,
                 .until = Gate::anyStep,
                 .times = DEMO_ITEMS,
                 .onPass = [this] { demo().prepare(1); }},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::highwaypatrol
