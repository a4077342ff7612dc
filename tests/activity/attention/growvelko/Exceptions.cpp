/*
 * Lists the GrowVelko findings that are accepted as meant: pillar shapes under the dashboard's
 * three boxes.
 */
#include "activity/Exceptions.h"

namespace velko::growvelko {
namespace {

// Each reason quotes the cliff's size, place and time, so it goes stale when the pillars or their
// pace change.
const Declared<Exceptions> exceptions{
    {.game = "GrowVelko",
     .caughtAsMeant = {{"Pillar/Shape under the centre box", BOTH,
                        "the upper cliffs hang from the top edge, their ends well below the dashboard: 96 x "
                        "268 at (592, 0) from 19.3 s"},
                       {"Pillar/Shape under the left box", BOTH,
                        "the upper cliffs hang from the top edge, their ends well below the dashboard: 96 x "
                        "268 at (80, 0) from 22.7 s"},
                       {"Pillar/Shape under the right box", BOTH,
                        "the upper cliffs hang from the top edge, their ends well below the dashboard: 96 x "
                        "388 at (1104, 0) from 19.3 s"}}}};

}  // namespace
}  // namespace velko::growvelko
