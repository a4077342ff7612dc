#include "activity/TutorialGround.h"

namespace velko::vuzevadovaz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VuzeVadovaz", .tint = 0x00562E}};

}  // namespace
}  // namespace velko::vuzevadovaz
