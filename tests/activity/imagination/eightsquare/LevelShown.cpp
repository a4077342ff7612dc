/*
 * Declares that EightSquare never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::eightsquare {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "EightSquare", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::eightsquare
