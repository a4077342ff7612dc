/*
 * Declares what DozuRerizi is excused for: three findings on its water plants, the cuts of its
 * title's wall of frogs, and three hard runs.
 */
#include "activity/Exceptions.h"

namespace velko::dozurerizi {
namespace {

// The 109 x 199 plant is listed at two places: from y 569 it reaches 768, past a bottom edge at
// 720, and from y -103 it starts above the top and ends at 96.
const Declared<Exceptions> exceptions{
    {.game = "DozuRerizi",
     .caughtAsMeant = {{"Game/Image beyond the bottom edge", 720,
                        "the column of water plants from the top edge down to the bottom, scenery: 109 x 199 "
                        "at (249, 569) from 11.7 s"},
                       {"Game/Image beyond the top edge", BOTH,
                        "the column of water plants from the top edge down to the bottom, scenery: 109 x 199 "
                        "at (249, -103) from 11.7 s"},
                       {"Game/Image under the left box", BOTH,
                        "the column of water plants from the top edge down to the bottom, scenery: 109 x 199 "
                        "at (249, -103) from 11.7 s"}},
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}, {"off the right side", BOTH}},
                          .why = "the wall of frogs, fourteen columns of 96, fills the screen"},
     .hardRuns = {{16}, {20}, {27}}}};

}  // namespace
}  // namespace velko::dozurerizi
