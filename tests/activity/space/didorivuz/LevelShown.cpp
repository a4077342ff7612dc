/*
 * Declares that a new DidoRivuz level shows with its start, after 1s.
 */
#include "activity/LevelShown.h"

namespace velko::didorivuz {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DidoRivuz", .when = NewLevel::withStart, .after = 1s}};

}  // namespace
}  // namespace velko::didorivuz
