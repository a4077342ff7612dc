/*
 * Declares VizuzeRiva's tutorial tint, equal to the colour of its title paper.
 */
#include "activity/TutorialGround.h"

namespace velko::vizuzeriva {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VizuzeRiva", .tint = 0x1A6887}};

}  // namespace
}  // namespace velko::vizuzeriva
