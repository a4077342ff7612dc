#include "activity/LevelShown.h"

namespace velko::zidozadudavire {
namespace {

// A safe crossing raises the level at once; a fall takes it back to 1, which shows as the fresh scene takes
// presses, a second after the fall.
const Declared<LevelShownRow> levelShown{{.game = "ZidozAduDavire",
                                          .when = NewLevel::atOnce,
                                          .fall = LevelMoment{.when = NewLevel::withStart, .after = 1s}}};

}  // namespace
}  // namespace velko::zidozadudavire
