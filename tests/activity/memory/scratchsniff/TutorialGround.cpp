/*
 * Declares the tutorial ground of "ScratchSniff" by tint and share alone, naming no texture.
 */
#include "activity/TutorialGround.h"

namespace velko::scratchsniff {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ScratchSniff", .tint = 0x00572C, .shows = 0.60}};

}  // namespace
}  // namespace velko::scratchsniff
