/*
 * Declares the game's one exception here: SOUND_WRONG may ring again, with the reason kept as text
 * beside its key.
 */
#include "activity/Exceptions.h"
#include "app/controller/SoundManager.h"

namespace velko::myshadow {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "MyShadow",
     .ringsAgain =
         RingsAgain{.key = SOUND_WRONG, .why = "a wrong drop rings from the board and from the main class"}}};

}  // namespace
}  // namespace velko::myshadow
