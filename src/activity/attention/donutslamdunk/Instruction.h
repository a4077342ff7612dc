#pragma once

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::donutslamdunk {

/// Lets the player try until a donut is caught.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    /// At its full size, the demo's donut would hang behind the message.
    void initGameElements() override {
        const Rect area = demoArea(0);
        const double scale = area.height / scaledHeight();
        demo().place({.at = {area.width * (1 - scale) / 2, area.y}, .scale = scale});
        demo().addChildAt(makeBackdrop({.veil = std::nullopt}), 0);
        demo().setClipRect(stageRect());
        demo().prepare(1);
    }

    std::vector<Scene> scenes() override {
        return {{},
                {.enter = start(), .touchable = true, .until = Gate::success, .onFail = deal()},
                {.until = Gate::playButton}};
    }
};

}  // namespace velko::donutslamdunk
