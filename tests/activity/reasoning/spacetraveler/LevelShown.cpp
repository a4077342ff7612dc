/*
 * Declares that SpaceTraveler shows a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::spacetraveler {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "SpaceTraveler", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::spacetraveler
