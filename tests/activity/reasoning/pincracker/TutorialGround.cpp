/*
 * Declares PinCracker's tutorial ground: the title's tint and a note on the demo at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::pincracker {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "PinCracker", .tint = 0x730B11, .demoAtTheArrow = "the corner of the keypad's frame"}};

}  // namespace
}  // namespace velko::pincracker
