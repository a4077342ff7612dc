/*
 * Names the pictures that are WareHouse's pieces, crabs and seashells by wildcard.
 */
#include "activity/Pieces.h"

namespace velko::warehouse {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "WareHouse", .pictures = {"crab_*", "ware", "house", "seashell_*"}}};

}  // namespace
}  // namespace velko::warehouse
