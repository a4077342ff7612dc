/*
 * Registers the tutorial's ground for Zazovazevoda: wood6, tinted 0x817612, with shows at 0.53.
 */
#include "activity/TutorialGround.h"

namespace velko::zazovazevoda {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Zazovazevoda", .texture = "wood6", .tint = 0x817612, .shows = 0.53}};

}  // namespace
}  // namespace velko::zazovazevoda
