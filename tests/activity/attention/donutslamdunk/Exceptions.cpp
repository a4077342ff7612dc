/*
 * Declares where DonutSlamDunk's pictures may cross the stage's edges or lie under the centre box,
 * and which cuts of its title drawing are meant, each with its reason.
 */
#include "activity/Exceptions.h"

namespace velko::donutslamdunk {
namespace {

// The hands' 549 + 190 = 739 ends 19 past a 720-high stage. The rope piece runs from y -5 to 5, so
// one placement accounts for both the top edge and the centre box.
const Declared<Exceptions> exceptions{
    {.game = "DonutSlamDunk",
     .caughtAsMeant = {{"Game/Image beyond the bottom edge", BOTH,
                        "the hands rise from the bottom edge and the rope hangs from the top, where the "
                        "rules put them: 200 x 190 at (732, 549) from 12 s"},
                       {"Game/Image beyond the top edge", BOTH,
                        "the hands rise from the bottom edge and the rope hangs from the top, where the "
                        "rules put them: 6 x 10 at (639, -5) from 12.3 s"},
                       {"Game/Image under the centre box", BOTH,
                        "the hands rise from the bottom edge and the rope hangs from the top, where the "
                        "rules put them: 6 x 10 at (639, -5) from 12.3 s"}},
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}, {"off the right side", BOTH}},
                          .why = "the hands rise from behind the band"}}};

}  // namespace
}  // namespace velko::donutslamdunk
