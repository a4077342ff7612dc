/*
 * Declares that DevurUrez shows a new level with `NewLevel::atOnce`.
 */
#include "activity/LevelShown.h"

namespace velko::devururez {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DevurUrez", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::devururez
