#include "activity/TutorialGround.h"

namespace velko::bunnyhop {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "BunnyHop", .tint = 0x95D0F2, .shows = 0.53}};

}  // namespace
}  // namespace velko::bunnyhop
