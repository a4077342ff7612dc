/*
 * Declares that a new DuDuvuziDuzi level shows at once, with no delay given.
 */
#include "activity/LevelShown.h"

namespace velko::duduvuziduzi {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DuDuvuziDuzi", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::duduvuziduzi
