/*
 * Lists VareRarev's piece pictures, by whole name or by a pattern such as tube_*.
 */
#include "activity/Pieces.h"

namespace velko::varerarev {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "VareRarev",
     .pictures = {"block", "locked", "key", "hero_*", "spring_*", "star_*", "tube_*", "tile_exit2"}}};

}  // namespace
}  // namespace velko::varerarev
