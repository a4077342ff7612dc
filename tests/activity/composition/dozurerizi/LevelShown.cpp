/*
 * Declares that DozuRerizi shows a new level with `NewLevel::never`.
 */
#include "activity/LevelShown.h"

namespace velko::dozurerizi {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DozuRerizi", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::dozurerizi
