/*
 * Registers two accepted findings for "ZuruzUduvazudiv", both 64 x 64 cells of the side cliffs.
 */
#include "activity/Exceptions.h"

namespace velko::zuruzuduvazudiv {
namespace {

// The cell at y 704 ends at 704 + 64 = 768, which is 48 below the 720 edge.
const Declared<Exceptions> exceptions{
    {.game = "ZuruzUduvazudiv",
     .caughtAsMeant = {{"Game/Image beyond the bottom edge", 720,
                        "the side cliffs run from the top row down to the last, which reaches below a short "
                        "screen, scenery: 64 x 64 at (0, 704) from 19.8 s"},
                       {"Game/Image under the back control", BOTH,
                        "the left cliff runs from the top row down to the last, scenery that the control "
                        "stands over: 64 x 64 at (0, 0) from 19.8 s"}}}};

}  // namespace
}  // namespace velko::zuruzuduvazudiv
