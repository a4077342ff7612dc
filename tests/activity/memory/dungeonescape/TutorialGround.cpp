/*
 * Declares DungeonEscape's tutorial ground: its tint and a shows of 0.50.
 */
#include "activity/TutorialGround.h"

namespace velko::dungeonescape {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "DungeonEscape", .tint = 0x00A8C1, .shows = 0.50}};

}  // namespace
}  // namespace velko::dungeonescape
