/*
 * Declares "stars" for TwinkleStar's tutorial too, the texture its play and title name.
 */
#include "activity/TutorialGround.h"

namespace velko::twinklestar {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "TwinkleStar", .texture = "stars"}};

}  // namespace
}  // namespace velko::twinklestar
