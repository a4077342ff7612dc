/*
 * Declares LonelyGhost's row for showing a new level, at NewLevel::atOnce.
 */
#include "activity/LevelShown.h"

namespace velko::lonelyghost {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "LonelyGhost", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::lonelyghost
