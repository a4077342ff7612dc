/*
 * Declares ImpossibleLine's tutorial ground, whose tint matches the title paper's colour.
 */
#include "activity/TutorialGround.h"

namespace velko::impossibleline {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ImpossibleLine", .tint = 0x00654C, .shows = 0.60}};

}  // namespace
}  // namespace velko::impossibleline
