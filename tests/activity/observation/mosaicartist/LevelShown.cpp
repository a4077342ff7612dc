/*
 * Declares MosaicArtist's row for showing a new level, at NewLevel::atOnce.
 */
#include "activity/LevelShown.h"

namespace velko::mosaicartist {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "MosaicArtist", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::mosaicartist
