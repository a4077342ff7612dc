#include "activity/TutorialGround.h"

namespace velko::warehouse {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "WareHouse", .tint = 0x002957}};

}  // namespace
}  // namespace velko::warehouse
