/*
 * Registers one exception for Zazovazevoda: its title picture may be cut into the band at BOTH,
 * and off the top at 720 alone.
 */
#include "activity/Exceptions.h"

namespace velko::zazovazevoda {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Zazovazevoda",
     .titleCut =
         TitleCut{.cuts = {{"into the band", BOTH}, {"off the top", 720}},
                  .why = "the title's target picture is centred a quarter of the way down the screen"}}};

}  // namespace
}  // namespace velko::zazovazevoda
