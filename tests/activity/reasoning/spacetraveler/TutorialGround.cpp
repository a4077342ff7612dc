/*
 * Declares SpaceTraveler's tutorial ground, in the tint of its play ground.
 */
#include "activity/TutorialGround.h"

namespace velko::spacetraveler {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "SpaceTraveler", .tint = 0x003643, .shows = 0.87}};

}  // namespace
}  // namespace velko::spacetraveler
