/*
 * Declares for SameSymbol that a new level is never shown.
 */
#include "activity/LevelShown.h"

namespace velko::samesymbol {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "SameSymbol", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::samesymbol
