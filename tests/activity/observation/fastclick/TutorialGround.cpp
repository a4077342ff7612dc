/*
 * Declares FastClick's TutorialGroundRow, in the same 0x003863 as its title.
 */
#include "activity/TutorialGround.h"

namespace velko::fastclick {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "FastClick", .tint = 0x003863, .shows = 0.66}};

}  // namespace
}  // namespace velko::fastclick
