#include "activity/TutorialGround.h"

namespace velko::devururez {
namespace {

// The demo's easel and frame, at the size of play, cover more than half of a wide screen; the wall round them
// is the paper.
const Declared<TutorialGroundRow> tutorialGround{{.game = "DevurUrez", .tint = 0x4A148C, .shows = 0.33}};

}  // namespace
}  // namespace velko::devururez
