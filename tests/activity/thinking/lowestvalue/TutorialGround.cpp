/*
 * Declares the LowestValue row for the tutorial ground, giving its tint.
 */
#include "activity/TutorialGround.h"

namespace velko::lowestvalue {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "LowestValue", .tint = 0x692586}};

}  // namespace
}  // namespace velko::lowestvalue
