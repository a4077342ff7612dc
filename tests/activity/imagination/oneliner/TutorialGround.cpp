/*
 * Declares OneLiner's tutorial ground row, tinted like its title paper, with shows at 0.75.
 */
#include "activity/TutorialGround.h"

namespace velko::oneliner {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "OneLiner", .tint = 0x004080, .shows = 0.75}};

}  // namespace
}  // namespace velko::oneliner
