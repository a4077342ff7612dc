#pragma once

#include "app/view/base/Backdrop.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseLevelOut.h"
#include "app/view/base/Flow.h"

namespace velko {

/// All that sets a game's frame apart from the others', as values.
struct Setup {
    Backdrop backdrop;
    Paper paper;
    /// Without its veils, the title shows its picture clearly on the whole screen.
    bool titleVeils = true;
    DashBoardLayout dashboard;
    /// Whether the play puts pieces in the top-left corner, where the back control stands on the title and
    /// the game-over screen: through the play the control then stands in another free place of the top row
    /// (`BaseDashBoard::backControlBox`).
    bool playNeedsCorner = false;
    Flow flow;
    Scoring scoring;
    InstructionLayout tutorial;
};

}  // namespace velko
