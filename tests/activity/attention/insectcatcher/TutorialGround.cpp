#include "activity/TutorialGround.h"

namespace velko::insectcatcher {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "InsectCatcher", .tint = 0x008080, .shows = 0.71}};

}  // namespace
}  // namespace velko::insectcatcher
