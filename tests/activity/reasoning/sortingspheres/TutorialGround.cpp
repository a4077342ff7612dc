/*
 * Declares the tint of the tutorial's ground in SortingSpheres, with 0.77 for what shows.
 */
#include "activity/TutorialGround.h"

namespace velko::sortingspheres {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "SortingSpheres", .tint = 0x730B11, .shows = 0.77}};

}  // namespace
}  // namespace velko::sortingspheres
