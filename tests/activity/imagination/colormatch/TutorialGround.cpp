/*
 * Declares ColorMatch's tutorial ground, tinted with the title paper's colour, 0x692586.
 */
#include "activity/TutorialGround.h"

namespace velko::colormatch {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ColorMatch", .tint = 0x692586, .shows = 0.55}};

}  // namespace
}  // namespace velko::colormatch
