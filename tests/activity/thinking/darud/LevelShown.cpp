/*
 * Declares that Darud never shows a new level, though its stages change during play.
 */
#include "activity/LevelShown.h"

namespace velko::darud {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Darud", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::darud
