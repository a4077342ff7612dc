#include "activity/TutorialGround.h"

namespace velko::tilemaster {
namespace {

// The sea. On a wide screen the first scene's open sea, its whale, manta, school of fish, sailing boat and
// dolphins, with the shore below, leaves 0.656 of the paper showing; on a tall one 0.684.
const Declared<TutorialGroundRow> tutorialGround{{.game = "TileMaster", .tint = 0x005C7D, .shows = 0.65}};

}  // namespace
}  // namespace velko::tilemaster
