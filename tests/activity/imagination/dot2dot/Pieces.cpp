/*
 * Names the pictures of Dot2Dot's pieces, some by pattern, and one artwork shared with the title,
 * where nothing is played.
 */
#include "activity/Pieces.h"

namespace velko::dot2dot {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "Dot2Dot",
     .pictures = {"home", "tree", "bridge_hor", "swamp_*", "work_*"},
     .shared = {
         {.art = "noto:deciduous-tree",
          .in = {"title_tree"},
          .why = "the title's garden above and below the band, behind the title, where nothing is played"}}}};

}  // namespace
}  // namespace velko::dot2dot
