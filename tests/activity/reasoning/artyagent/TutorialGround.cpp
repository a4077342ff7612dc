#include "activity/TutorialGround.h"

namespace velko::artyagent {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ArtyAgent", .texture = "bg_tile"}};

}  // namespace
}  // namespace velko::artyagent
