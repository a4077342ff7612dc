#include "activity/Pieces.h"

namespace velko::dotsboxes {
namespace {

const Declared<PiecesRow> pieces{{.game = "DotsBoxes",
                                  .pictures = {"item_dot", "player_*", "ai_*", "tile_grass", "tile_snow"},
                                  .shared = {{.art = "noto:sunflower",
                                              .in = {"icon_complete"},
                                              .why = "the dashboard's mark of a round won, drawn as the "
                                                     "child's own boxes are, away from the board"}}}};

}  // namespace
}  // namespace velko::dotsboxes
