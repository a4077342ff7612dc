/*
 * Declares DotsBoxes' level-shown row, with NewLevel::never as its moment.
 */
#include "activity/LevelShown.h"

namespace velko::dotsboxes {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DotsBoxes", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::dotsboxes
