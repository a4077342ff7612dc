/*
 * Declares Darud's tutorial ground row: tint 0x90CAF9, shows 0.57.
 */
#include "activity/TutorialGround.h"

namespace velko::darud {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Darud", .tint = 0x90CAF9, .shows = 0.57}};

}  // namespace
}  // namespace velko::darud
