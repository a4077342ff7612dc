/*
 * Declares LonelyGhost's tutorial ground, tinted with the number its title paper uses.
 */
#include "activity/TutorialGround.h"

namespace velko::lonelyghost {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "LonelyGhost", .tint = 0xB47916}};

}  // namespace
}  // namespace velko::lonelyghost
