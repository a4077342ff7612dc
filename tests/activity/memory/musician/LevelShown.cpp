/*
 * Declares NewLevel::atOnce as Musician's row on when a level is shown.
 */
#include "activity/LevelShown.h"

namespace velko::musician {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Musician", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::musician
