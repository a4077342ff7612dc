#include "activity/TutorialGround.h"

namespace velko::bunnyhop2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "BunnyHop2", .tint = 0x95D0F2}};

}  // namespace
}  // namespace velko::bunnyhop2
