/*
 * Declares DotsBoxes' piece pictures, by name or by pattern, and the one artwork, noto:sunflower,
 * that icon_complete may share with them, with the reason beside it.
 */
#include "activity/Pieces.h"

namespace velko::dotsboxes {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "DotsBoxes",
     .pictures = {"item_dot", "player_*", "ai_*", "tile_grass", "tile_snow"},
     .shared = {{.art = "noto:sunflower",
                 .in = {"icon_complete"},
                 .why = "the column of round markers beside the board, where a round won shows the sunflower "
                        "of the child's own boxes; it is no box and takes no touch"}}}};

}  // namespace
}  // namespace velko::dotsboxes
