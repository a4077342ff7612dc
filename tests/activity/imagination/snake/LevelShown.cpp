/*
 * Declares that Snake never shows the start of a new level.
 */
#include "activity/LevelShown.h"

namespace velko::snake {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Snake", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::snake
