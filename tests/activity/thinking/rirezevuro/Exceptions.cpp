/*
 * Lists the title cut of RireZevuro: on a 720-high screen the 360-high board is centred at 180,
 * half below the edge.
 */
#include "activity/Exceptions.h"

namespace velko::rirezevuro {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "RireZevuro",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}},
                          .why = "the first board stands half the screen high with its middle on the band's "
                                 "top edge"}}};

}  // namespace
}  // namespace velko::rirezevuro
