#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::fluffycuddlies {

/// Fills the cabin and lets the player complete the first order.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    std::vector<Scene> scenes() override {
        const auto dropFruitsSoon = [this] { after(1s, start()); };
        return {{.enter = dropFruitsSoon},
                {.touchable = true, .until = Gate::success},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::fluffycuddlies
