/*
 * Declares when BonteWinter shows a new level: with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::bontewinter {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "BonteWinter", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::bontewinter
