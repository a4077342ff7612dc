/*
 * States that Rovaridad2 never shows a new level.
 */
#include "activity/LevelShown.h"

namespace velko::rovaridad2 {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Rovaridad2", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::rovaridad2
