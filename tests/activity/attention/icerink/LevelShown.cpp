/*
 * Declares that a new level of IceRink is shown at once.
 */
#include "activity/LevelShown.h"

namespace velko::icerink {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "IceRink", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::icerink
