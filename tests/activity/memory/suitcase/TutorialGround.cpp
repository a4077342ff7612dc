/*
 * Declares the tutorial ground of Suitcase, wood6 in the title's tint.
 */
#include "activity/TutorialGround.h"

namespace velko::suitcase {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Suitcase", .texture = "wood6", .tint = 0xB47916, .shows = 0.51}};

}  // namespace
}  // namespace velko::suitcase
