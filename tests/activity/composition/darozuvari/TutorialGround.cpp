/*
 * Declares the tutorial's tint, the same as in title and play.
 */
#include "activity/TutorialGround.h"

namespace velko::darozuvari {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "DaroZuvAri", .tint = 0x9E9313}};

}  // namespace
}  // namespace velko::darozuvari
