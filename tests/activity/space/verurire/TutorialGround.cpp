#include "activity/TutorialGround.h"

namespace velko::verurire {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Verurire", .tint = 0x808000}};

}  // namespace
}  // namespace velko::verurire
