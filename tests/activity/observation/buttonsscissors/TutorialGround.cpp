/*
 * Declares the tutorial ground of ButtonsScissors in the title's tint, naming no texture.
 */
#include "activity/TutorialGround.h"

namespace velko::buttonsscissors {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ButtonsScissors", .tint = 0x005C7D, .shows = 0.50}};

}  // namespace
}  // namespace velko::buttonsscissors
