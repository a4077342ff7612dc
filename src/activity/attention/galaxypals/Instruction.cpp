/*
 * Sets the demo game in a framed window at three quarters of its size, then has the player
 * practise there.
 */
#include "Instruction.h"

#include "engine/display/Shape.h"

namespace velko::galaxypals {
namespace {

constexpr double DEMO_SCALE = 0.75;
constexpr int PRACTICE_SHIPS = 5;
constexpr Stroke WINDOW_FRAME{.color = 0xAEBBD6, .width = 10};

}  // namespace

void Instruction::initGameElements() {
    const Rect window = Rect::around(stageCenter(), stageRect().size() * DEMO_SCALE);
    demo().place({.at = window.origin(), .scale = DEMO_SCALE});
    // In the demo's own units, so the scale shrinks it to the window.
    demo().setClipRect(stageRect());
    // Index 0 puts it behind all that the demo has built.
    demo().addChildAt(makeBackdrop({.texture = "stars", .fit = Fit::tiled}), 0);
    demo().prepare(1);
    // Added outside the demo, so that it is neither scaled nor clipped with it.
    gameContainer()
        .add<Shape>({.touchable = false})
        ->stroke(Path::rect(window, WINDOW_FRAME.width), WINDOW_FRAME);
}

std::vector<Scene> Instruction::scenes() {
    return {{.until = Gate::messageShown},
            {.enter = start(), .touchable = true, .until = Gate::rightStep, .times = PRACTICE_SHIPS},
            {.until = Gate::playButton}};
}

}  // namespace velko::galaxypals
