/*
 * Declares LowestValue's exception for its title, whose cards may be cut into the band, together
 * with the reason.
 */
#include "activity/Exceptions.h"

namespace velko::lowestvalue {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "LowestValue",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}},
                  .why = "the eggs stand at their own size with their middles on the band's top edge"}}};

}  // namespace
}  // namespace velko::lowestvalue
