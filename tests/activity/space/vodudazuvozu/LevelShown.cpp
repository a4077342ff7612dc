/*
 * Declares that a new level shows with the board, with `after` at one second.
 */
#include "activity/LevelShown.h"

namespace velko::vodudazuvozu {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VoduDazUvozu", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::vodudazuvozu
