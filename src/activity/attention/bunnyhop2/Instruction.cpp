/*
 * Scripts the tutorial as a chain of scenes, each of which waits for the right touch and then
 * makes the demo hop.
 */
#include "Instruction.h"

namespace velko::bunnyhop2 {

std::vector<Scene> Instruction::scenes() {
    const Scene explain;
    // The sides must fit the first codes of `makeDemoMap`: -1, 1, -2, then -3, a pumpkin on the
    // left, hence right.
    return {
        {.enter = start()},  tryHop(Side::left), explain, tryHop(Side::right), explain, tryHop(Side::left),
        tryHop(Side::right), fadeToPlayButton(),
    };
}

Scene Instruction::tryHop(Side wanted) {
    const auto judge = [this, wanted](Side side) {
        if (side != wanted) return playSound(SOUND_WRONG);
        demo().hop(side);
        signal();
    };
    return {.enter = [this, judge] { sceneScope().listen(demo(), SELECT_BUTTON, judge); },
            .touchable = true,
            .until = Gate::signal,
            .then = Then::nextScene};
}

}  // namespace velko::bunnyhop2
