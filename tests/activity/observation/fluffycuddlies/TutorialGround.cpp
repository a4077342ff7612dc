/*
 * Declares FluffyCuddlies' tutorial ground, with its tint and a .shows of 0.74.
 */
#include "activity/TutorialGround.h"

namespace velko::fluffycuddlies {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "FluffyCuddlies", .tint = 0x928921, .shows = 0.74}};

}  // namespace
}  // namespace velko::fluffycuddlies
