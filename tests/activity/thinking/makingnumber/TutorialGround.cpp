/*
 * Declares the MakingNumber row for the tutorial ground, giving its tint.
 */
#include "activity/TutorialGround.h"

namespace velko::makingnumber {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "MakingNumber", .tint = 0xB7CDD9}};

}  // namespace
}  // namespace velko::makingnumber
