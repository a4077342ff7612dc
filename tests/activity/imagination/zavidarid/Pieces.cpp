/*
 * Declares the pictures that count as ZaviDarid's pieces, one by a wildcard.
 */
#include "activity/Pieces.h"

namespace velko::zavidarid {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "ZaviDarid",
     .pictures = {"faucet*", "smiling_cup", "beach_ball", "wood_texture", "stone_wall"}}};

}  // namespace
}  // namespace velko::zavidarid
