/*
 * Declares the new-level row of "Suitcase" as `atOnce`, with no `after` given.
 */
#include "activity/LevelShown.h"

namespace velko::suitcase {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Suitcase", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::suitcase
