/*
 * Declares that FindingNemo shows a new level at once, without a delay.
 */
#include "activity/LevelShown.h"

namespace velko::findingnemo {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FindingNemo", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::findingnemo
