/*
 * Lists the name patterns of the pictures that are ZevAdaVudo's pieces.
 */
#include "activity/Pieces.h"

namespace velko::zevadavudo {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "ZevAdaVudo", .pictures = {"red_*", "yellow_*", "black_*", "house_*"}}};

}  // namespace
}  // namespace velko::zevadavudo
