#pragma once

#include "Game.h"
#include "Instruction.h"
#include "app/view/base/BaseActivity.h"

namespace velko::insectcatcher {

/// "Insect Catcher": steer a bird to the three insects that match the sample, and round all the others, in
/// five ever busier levels.
class InsectCatcher : public Activity<Game, Instruction> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    Ptr<BaseInstruction> makeInstruction(const Paper& paper) override;
    void onLevelComplete(const LevelResult& level) override;
    void endWithTimeBonus();

    /// The birds of the play, the title and the tutorial each take another.
    Ring<std::string_view> _plumages{rng().shuffled(Bird::plumages())};
};

}  // namespace velko::insectcatcher
