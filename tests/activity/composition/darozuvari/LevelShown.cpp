/*
 * Declares for DaroZuvAri that a new level is never shown.
 */
#include "activity/LevelShown.h"

namespace velko::darozuvari {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "DaroZuvAri", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::darozuvari
