/*
 * A static row pairing GrowVelko's tutorial tint with a shows value of 0.68.
 */
#include "activity/TutorialGround.h"

namespace velko::growvelko {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "GrowVelko", .tint = 0x6369C7, .shows = 0.68}};

}  // namespace
}  // namespace velko::growvelko
