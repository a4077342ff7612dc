#include "activity/TutorialGround.h"

namespace velko::varerarev {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VareRarev", .tint = 0x336633, .shows = 0.05}};

}  // namespace
}  // namespace velko::varerarev
