/*
 * Declares that WatchMaster's new level shows withBoard, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::watchmaster {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "WatchMaster", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::watchmaster
