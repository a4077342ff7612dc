/*
 * States that Jigsaw shows a new level together with a tick.
 */
#include "activity/LevelShown.h"

namespace velko::jigsaw {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Jigsaw", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::jigsaw
