/*
 * Declares that ZevAdaVudo shows a new level by `NewLevel::withTick`.
 */
#include "activity/LevelShown.h"

namespace velko::zevadavudo {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZevAdaVudo", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::zevadavudo
