/*
 * Declares that NumberPyramid shows a new level at once.
 */
#include "activity/LevelShown.h"

namespace velko::numberpyramid {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "NumberPyramid", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::numberpyramid
