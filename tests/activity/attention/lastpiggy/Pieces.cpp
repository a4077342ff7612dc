/*
 * Names LastPiggy's pieces by picture: piggies, the obstacle and tiles.
 */
#include "activity/Pieces.h"

namespace velko::lastpiggy {
namespace {

const Declared<PiecesRow> pieces{{.game = "LastPiggy", .pictures = {"piggy_*", "obstacle", "tile_*"}}};

}  // namespace
}  // namespace velko::lastpiggy
