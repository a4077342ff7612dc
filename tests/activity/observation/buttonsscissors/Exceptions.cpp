#include "activity/Exceptions.h"
#include "app/controller/SoundManager.h"

namespace velko::buttonsscissors {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ButtonsScissors",
     .ringsAgain = RingsAgain{.key = SOUND_CORRECT,
                              .why = "the last cut of a layout rings, and then the layout cleared"}}};

}  // namespace
}  // namespace velko::buttonsscissors
