/*
 * Declares that a new level in FeedingBee is shown at once.
 */
#include "activity/LevelShown.h"

namespace velko::feedingbee {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FeedingBee", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::feedingbee
