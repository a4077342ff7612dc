/*
 * Gives Zadiz's tutorial ground the same tint as its title paper.
 */
#include "activity/TutorialGround.h"

namespace velko::zadiz {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Zadiz", .tint = 0x552211, .shows = 0.51}};

}  // namespace
}  // namespace velko::zadiz
