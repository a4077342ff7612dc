/*
 * Declares that ZaviDarid shows its new level together with the board, after one second.
 */
#include "activity/LevelShown.h"

namespace velko::zavidarid {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZaviDarid", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::zavidarid
