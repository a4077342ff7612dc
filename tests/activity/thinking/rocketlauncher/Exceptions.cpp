/*
 * Lists RocketLauncher's title cut: the rockets' feet reach 82 units below the band's top edge.
 */
#include "activity/Exceptions.h"

namespace velko::rocketlauncher {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "RocketLauncher",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}}, .why = "the rockets stand on a pad behind the band"}}};

}  // namespace
}  // namespace velko::rocketlauncher
