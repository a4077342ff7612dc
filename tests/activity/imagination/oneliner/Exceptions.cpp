/*
 * Declares for OneLiner's title a cut into the band, together with the reason for it: pictures
 * centred on the band's edge.
 */
#include "activity/Exceptions.h"

namespace velko::oneliner {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "OneLiner",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}},
                  .why = "the graves and the ghosts are centred on the band's edge, and each ghost bobs "
                         "down by half its height behind the band"}}};

}  // namespace
}  // namespace velko::oneliner
