/*
 * Declares which cuts of VororoDuderoz's title picture are accepted, into the band and off the
 * top, together with the reason.
 */
#include "activity/Exceptions.h"

namespace velko::vororoduderoz {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "VororoDuderoz",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", BOTH}},
                  .why = "the stack spans the screen centred on the strip's lower edge, its lower half "
                         "under the band"}}};

}  // namespace
}  // namespace velko::vororoduderoz
