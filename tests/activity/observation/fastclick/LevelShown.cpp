/*
 * Declares FastClick's LevelShownRow, with NewLevel::never as its `when`.
 */
#include "activity/LevelShown.h"

namespace velko::fastclick {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "FastClick", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::fastclick
