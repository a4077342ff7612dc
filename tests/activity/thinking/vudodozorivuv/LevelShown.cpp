/*
 * Declares NewLevel::never for VudodoZorivuv, whose play completes a single level.
 */
#include "activity/LevelShown.h"

namespace velko::vudodozorivuv {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VudodoZorivuv", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::vudodozorivuv
