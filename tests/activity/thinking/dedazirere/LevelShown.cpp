/*
 * Declares DedaziRere's level-shown row, with NewLevel::withTick as its moment.
 */
#include "activity/LevelShown.h"

namespace velko::dedazirere {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DedaziRere", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::dedazirere
