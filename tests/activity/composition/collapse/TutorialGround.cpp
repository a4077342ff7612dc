/*
 * Declares the tint of the Collapse tutorial's ground, the title's own.
 */
#include "activity/TutorialGround.h"

namespace velko::collapse {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Collapse", .tint = 0x02294C}};

}  // namespace
}  // namespace velko::collapse
