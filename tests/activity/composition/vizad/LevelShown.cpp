/*
 * States that VizAd shows a new level with its board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::vizad {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VizAd", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::vizad
