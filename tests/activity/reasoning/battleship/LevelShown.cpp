/*
 * Declares that Battleship never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::battleship {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Battleship", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::battleship
