#include "activity/TutorialGround.h"

namespace velko::lastegg {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "LastEgg", .tint = 0x6369C7, .shows = 0.67}};

}  // namespace
}  // namespace velko::lastegg
