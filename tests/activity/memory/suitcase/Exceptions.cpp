/*
 * Declares one exception for "Suitcase", a title cut "into the band" at `BOTH`, with its reason
 * kept beside it as text.
 */
#include "activity/Exceptions.h"

namespace velko::suitcase {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Suitcase",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}},
                  .why = "the title's open case is centred on the line a quarter down the screen, so its "
                         "lower half lies behind the band"}}};

}  // namespace
}  // namespace velko::suitcase
