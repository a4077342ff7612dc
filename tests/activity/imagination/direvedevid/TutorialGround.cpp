/*
 * Declares DirevEdevid's tutorial ground by tint alone, matching the title paper's value.
 */
#include "activity/TutorialGround.h"

namespace velko::direvedevid {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "DirevEdevid", .tint = 0x534224}};

}  // namespace
}  // namespace velko::direvedevid
