/*
 * Declares, in one constant row, the picture-name patterns for the game's pieces.
 */
#include "activity/Pieces.h"

namespace velko::mosaicartist {
namespace {

const Declared<PiecesRow> pieces{{.game = "MosaicArtist", .pictures = {"mosaic_*", "bevel_*"}}};

}  // namespace
}  // namespace velko::mosaicartist
