/*
 * Declares that FruitParty shows a new level with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::fruitparty {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FruitParty", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::fruitparty
