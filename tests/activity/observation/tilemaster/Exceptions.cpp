/*
 * Declares where TileMaster's parasols may cross the screen's edges, each with its reason: in play
 * below the bottom, and on the title past the top and sides, or into the band at 720 only.
 */
#include "activity/Exceptions.h"

namespace velko::tilemaster {
namespace {

// The boxes quoted do cross the edge: 699 + 52 = 751 at 720, and 842 + 123 = 965 at 960.
const Declared<Exceptions> exceptions{
    {.game = "TileMaster",
     .caughtAsMeant = {{"Parasol/Image beyond the bottom edge", BOTH,
                        "the parasols that find no room wait below the screen, by the rules, and rise into "
                        "view as those above them go: 61 x 52 at (764, 699) from 38.2 s at 720, 123 x 123 at "
                        "(49, 842) from 52 s at 960"}},
     .titleCut =
         TitleCut{.cuts = {{"off the top", BOTH},
                           {"off the left side", BOTH},
                           {"off the right side", BOTH},
                           {"into the band", 720}},
                  .why = "the title's grid of parasols covers the top half of the screen, cell by cell, "
                         "and a turning parasol reaches past its cell"}}};

}  // namespace
}  // namespace velko::tilemaster
