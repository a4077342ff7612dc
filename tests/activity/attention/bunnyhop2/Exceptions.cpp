/*
 * Declares that BunnyHop2's title pictures may cut into the band, with the reason beside it.
 */
#include "activity/Exceptions.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "BunnyHop2",
     .titleCut = TitleCut{.cuts = {{"into the band", BOTH}}, .why = "the islands float on the band's edge"}}};

}  // namespace
}  // namespace velko::bunnyhop2
