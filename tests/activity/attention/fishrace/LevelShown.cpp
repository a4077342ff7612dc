/*
 * Declares that FishRace shows a new level one second after the level-out.
 */
#include "activity/LevelShown.h"

namespace velko::fishrace {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FishRace", .when = NewLevel::afterLevelOut, .after = 1s}};

}  // namespace
}  // namespace velko::fishrace
