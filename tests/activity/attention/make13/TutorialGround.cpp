/*
 * Declares the tint of the ground behind Make13's tutorial.
 */
#include "activity/TutorialGround.h"

namespace velko::make13 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Make13", .tint = 0x6369C7}};

}  // namespace
}  // namespace velko::make13
