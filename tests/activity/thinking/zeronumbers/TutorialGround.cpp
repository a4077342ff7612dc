/*
 * Declares the tutorial's ground for ZeroNumbers, in the title's tint.
 */
#include "activity/TutorialGround.h"

namespace velko::zeronumbers {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ZeroNumbers", .tint = 0x006AB4, .shows = 0.70}};

}  // namespace
}  // namespace velko::zeronumbers
