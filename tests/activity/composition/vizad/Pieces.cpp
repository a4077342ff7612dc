/*
 * Names VizAd's pieces, and allows the shared noto art in the title's orchard strip alone, with
 * the reason beside it.
 */
#include "activity/Pieces.h"

namespace velko::vizad {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "VizAd",
     .pictures = {"item_*", "basket"},
     .shared = {
         {.art = "noto:*",
          .in = {"title_orchard"},
          .why = "the orchard strip along the top quarter, behind the title, where nothing is played"}}}};

}  // namespace
}  // namespace velko::vizad
