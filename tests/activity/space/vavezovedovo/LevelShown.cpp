/*
 * Declares that VavezoVedovo shows a new level with the board, after 1 s.
 */
#include "activity/LevelShown.h"

namespace velko::vavezovedovo {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VavezoVedovo", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::vavezovedovo
