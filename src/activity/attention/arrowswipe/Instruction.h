/*
 * Scripts the demo: the first board is shown without taking touches, then dealt again to be
 * answered.
 */
#pragma once

#include "Game.h"
#include "app/view/base/BaseInstruction.h"

namespace velko::arrowswipe {

/// Lets the player answer one board of each kind.
class Instruction : public Tutorial<Game> {
public:
    using Tutorial::Tutorial;

private:
    std::vector<Scene> scenes() override {
        // A wrong swipe deals the same board again, so the scene ends only with a right one.
        const auto tryBoard = [this](int board) {
            return Scene{
                .enter = deal(board), .touchable = true, .until = Gate::success, .onFail = deal(board)};
        };
        return {{.enter = deal(1)}, tryBoard(1), tryBoard(2), tryBoard(3), {.until = Gate::playButton}};
    }
};

}  // namespace velko::arrowswipe
