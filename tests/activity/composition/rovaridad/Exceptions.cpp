/*
 * Lets the title's jewels be cut by the band on the 960 screen, where the fourth row of 64 spans
 * 192 to 256.
 */
#include "activity/Exceptions.h"

namespace velko::rovaridad {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Rovaridad",
     .titleCut =
         TitleCut{.cuts = {{"into the band", 960}},
                  .why = "the jewels' rows of 64 run on from the top over the whole upper half, and on a "
                         "tall screen the band's edge falls across the fourth"}}};

}  // namespace
}  // namespace velko::rovaridad
