/*
 * Declares NewLevel::never for OneLiner, whose activity level stays at 1 in play.
 */
#include "activity/LevelShown.h"

namespace velko::oneliner {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "OneLiner", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::oneliner
