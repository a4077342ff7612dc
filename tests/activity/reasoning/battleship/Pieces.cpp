/*
 * Declares Battleship's pieces, the pictures named "ship_*", and the one art they share with the
 * "pirate" picture, together with the reason for sharing it.
 */
#include "activity/Pieces.h"

namespace velko::battleship {
namespace {

const Declared<PiecesRow> pieces{{.game = "Battleship",
                                  .pictures = {"ship_*"},
                                  .shared = {{.art = "noto:pirate-flag",
                                              .in = {"pirate"},
                                              .why = "the flag that the pirate captain carries beside the "
                                                     "sea; the ships that fly it lie on the grids"}}}};

}  // namespace
}  // namespace velko::battleship
