/*
 * Declares when MakingNumber shows a new level: with the board, after 1s.
 */
#include "activity/LevelShown.h"

namespace velko::makingnumber {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "MakingNumber", .when = NewLevel::withBoard, .after = 1s}};

}  // namespace
}  // namespace velko::makingnumber
