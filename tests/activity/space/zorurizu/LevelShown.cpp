/*
 * Pairs "ZoruRizu" with a level shown withBoard, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::zorurizu {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZoruRizu", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::zorurizu
