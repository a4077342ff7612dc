/*
 * Declares DonutSlamDunk's tutorial ground: the title's colour as tint, showing at 0.63.
 */
#include "activity/TutorialGround.h"

namespace velko::donutslamdunk {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "DonutSlamDunk", .tint = 0xAC0940, .shows = 0.63}};

}  // namespace
}  // namespace velko::donutslamdunk
