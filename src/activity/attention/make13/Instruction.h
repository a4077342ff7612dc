#pragma once

#include "Demo.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::make13 {

/// Tells what the letters stand for, and lets the player clear a small pyramid.
class Instruction : public Tutorial<Demo> {
public:
    using Tutorial::Tutorial;

private:
    InstructionLayout layout() const override { return {.scenery = "oasis"}; }
    std::vector<Scene> scenes() override {
        return {
            {}, {.enter = start(), .touchable = true, .until = Gate::success}, {.until = Gate::playButton}};
    }
};

}  // namespace velko::make13
