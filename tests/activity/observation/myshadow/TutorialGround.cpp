#include "activity/TutorialGround.h"

namespace velko::myshadow {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "MyShadow", .tint = 0xB47916}};

}  // namespace
}  // namespace velko::myshadow
