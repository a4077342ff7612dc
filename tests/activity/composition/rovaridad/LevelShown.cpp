/*
 * States that Rovaridad never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::rovaridad {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Rovaridad", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::rovaridad
