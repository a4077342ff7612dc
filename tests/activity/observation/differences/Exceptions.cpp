/*
 * Excepts the Differences title from the cut check at two edges, the band and the top, with the
 * reason.
 */
#include "activity/Exceptions.h"

namespace velko::differences {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Differences",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", BOTH}},
                  .why = "the title's two pictures stand with their feet at half the screen's height"}}};

}  // namespace
}  // namespace velko::differences
