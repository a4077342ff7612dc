/*
 * Declares one second after NewLevel::later as VizuzeRiva's row for showing a level.
 */
#include "activity/LevelShown.h"

namespace velko::vizuzeriva {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VizuzeRiva", .when = NewLevel::later, .after = 1s}};

}  // namespace
}  // namespace velko::vizuzeriva
