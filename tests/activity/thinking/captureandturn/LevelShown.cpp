/*
 * Declares that a new level is never shown in CaptureAndTurn.
 */
#include "activity/LevelShown.h"

namespace velko::captureandturn {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "CaptureAndTurn", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::captureandturn
