#include "activity/TutorialGround.h"

namespace velko::tilemaster {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "TileMaster", .tint = 0x005C7D, .shows = 0.68}};

}  // namespace
}  // namespace velko::tilemaster
