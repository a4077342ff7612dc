/*
 * Registers a row saying Zudavozi never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::zudavozi {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Zudavozi", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::zudavozi
