/*
 * Declares for EyeSpy that a new level is never shown.
 */
#include "activity/LevelShown.h"

namespace velko::eyespy {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "EyeSpy", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::eyespy
