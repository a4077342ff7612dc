/*
 * A static row pairing GalaxyPals' tutorial tint with a shows value of 0.75.
 */
#include "activity/TutorialGround.h"

namespace velko::galaxypals {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "GalaxyPals", .tint = 0x031E31, .shows = 0.75}};

}  // namespace
}  // namespace velko::galaxypals
