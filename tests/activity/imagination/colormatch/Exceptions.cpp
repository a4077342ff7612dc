/*
 * Declares that ColorMatch's title picture may be cut by the band, together with the reason why
 * its cards stand that low.
 */
#include "activity/Exceptions.h"

namespace velko::colormatch {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ColorMatch",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}},
                  .why = "the cards stand at their size in play with their middles 64 above the band's "
                         "edge, so that the band veils the lower half of each word's bubble"}}};

}  // namespace
}  // namespace velko::colormatch
