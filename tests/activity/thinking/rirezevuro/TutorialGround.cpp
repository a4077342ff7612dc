#include "activity/TutorialGround.h"

namespace velko::rirezevuro {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "RireZevuro", .tint = 0x003643}};

}  // namespace
}  // namespace velko::rirezevuro
