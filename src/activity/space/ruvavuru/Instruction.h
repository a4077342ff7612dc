#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::ruvavuru {

/// Lets the player sink the ball on the first hole.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    std::vector<Scene> scenes() override {
        return {
            {}, {.enter = start(), .touchable = true, .until = Gate::success}, {.until = Gate::playButton}};
    }
};

}  // namespace velko::ruvavuru
