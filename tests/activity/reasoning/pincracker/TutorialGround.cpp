#include "activity/TutorialGround.h"

namespace velko::pincracker {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "PinCracker", .tint = 0x730B11}};

}  // namespace
}  // namespace velko::pincracker
