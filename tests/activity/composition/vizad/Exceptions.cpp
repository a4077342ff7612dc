/*
 * Lets the title's basket and trays be cut by the band at both heights, by the top only at 720.
 */
#include "activity/Exceptions.h"

namespace velko::vizad {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "VizAd",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", 720}},
                  .why = "the basket and the trays stand centred on the band's edge at their own size"}}};

}  // namespace
}  // namespace velko::vizad
