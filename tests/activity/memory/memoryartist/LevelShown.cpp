/*
 * Declares NewLevel::never as MemoryArtist's row on when a level is shown.
 */
#include "activity/LevelShown.h"

namespace velko::memoryartist {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "MemoryArtist", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::memoryartist
