#include "activity/Exceptions.h"
#include "app/controller/SoundManager.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "FluffyCuddlies",
     .ringsAgain = RingsAgain{.key = SOUND_CORRECT, .why = "each fruit of a chain rings as it goes"}}};

}  // namespace
}  // namespace velko::fluffycuddlies
