/*
 * Scripts the guided hops, each opened by fading in one button and closed by its press.
 */
#include "Instruction.h"

namespace velko::bunnyhop {

std::vector<Scene> Instruction::scenes() {
    const Scene explain;
    // Hops of 1, 2 and 2 take the bunny from index 0 of the lead-in to 1, 3 and 5, where the food
    // is.
    return {
        {.enter = start()}, tryHop(1, 0.5s, 0.5s), explain, tryHop(2, 1s), explain, tryHop(2, 1s), explain,
        fadeToPlayButton(),
    };
}

Scene Instruction::tryHop(int columns, Seconds fadeIn, Seconds touchableAfter) {
    Button& button = demo().hopButton(columns);
    const auto offer = [=, this, &button] {
        button.setVisible(true);
        button.setAlpha(0);
        sceneScope().tween(button, fadeIn).to(ALPHA, 1);
        sceneScope().after(touchableAfter, [this] { demo().setTouchable(true); });
    };
    return {.enter = offer, .until = Gate::action, .then = Then::nextScene, .leave = [&button] {
                button.setVisible(false);
            }};
}

}  // namespace velko::bunnyhop
