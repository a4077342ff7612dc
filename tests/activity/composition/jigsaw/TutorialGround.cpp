#include "activity/TutorialGround.h"

namespace velko::jigsaw {
namespace {

// The demo's picture, at nine tenths of its size in its tray, covers more than half of a wide screen; the
// table's things beside it leave the rest of the paper showing.
const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Jigsaw", .texture = "wood6", .tint = 0x552211, .shows = 0.3}};

}  // namespace
}  // namespace velko::jigsaw
