/*
 * Declares in one row that BrokenCalculator's new level comes at once.
 */
#include "activity/LevelShown.h"

namespace velko::brokencalculator {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "BrokenCalculator", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::brokencalculator
