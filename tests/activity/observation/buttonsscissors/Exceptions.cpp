/*
 * Declares two exceptions for ButtonsScissors, each with its reason: the title's cut into the band
 * at height 720, and SOUND_CORRECT ringing again when the last cut clears a layout.
 */
#include "activity/Exceptions.h"
#include "app/controller/SoundManager.h"

namespace velko::buttonsscissors {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "ButtonsScissors",
     .titleCut =
         TitleCut{.cuts = {{"into the band", 720}},
                  .why = "the title's last row of buttons stands on its cells behind the band's edge"},
     .ringsAgain = RingsAgain{.key = SOUND_CORRECT,
                              .why = "the last cut of a layout rings, and then the layout cleared"}}};

}  // namespace
}  // namespace velko::buttonsscissors
