/*
 * Declares the tint and the shows value of FindTwins' tutorial ground.
 */
#include "activity/TutorialGround.h"

namespace velko::findtwins {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "FindTwins", .tint = 0x032608, .shows = 0.50}};

}  // namespace
}  // namespace velko::findtwins
