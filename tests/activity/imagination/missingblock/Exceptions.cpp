/*
 * Excuses the title photo of MissingBlock for running on behind the band, and gives the reason
 * along with the exception.
 */
#include "activity/Exceptions.h"

namespace velko::missingblock {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "MissingBlock",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}},
                  .why = "the title's photo stands at its own size, 600 high, in the top left corner, so "
                         "its lower rows and the covers among them run on behind the band"}}};

}  // namespace
}  // namespace velko::missingblock
