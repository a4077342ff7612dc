/*
 * Declares two exceptions for FluffyCuddlies, each with its reason: title pieces cut by the right
 * side at both heights and by the band at 960, and SOUND_CORRECT ringing again within a chain.
 */
#include "activity/Exceptions.h"
#include "app/controller/SoundManager.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FluffyCuddlies",
     .titleCut =
         TitleCut{.cuts = {{"off the right side", BOTH}, {"into the band", 960}},
                  .why = "the title's field of fruit runs on in whole cells past the right edge and, on "
                         "a tall screen, behind the band"},
     .ringsAgain = RingsAgain{.key = SOUND_CORRECT, .why = "each fruit of a chain rings as it goes"}}};

}  // namespace
}  // namespace velko::fluffycuddlies
