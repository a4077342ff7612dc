/*
 * Declares the pictures of VovivIzizi's pieces through five name patterns, lasers to blocks.
 */
#include "activity/Pieces.h"

namespace velko::vovivizizi {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "VovivIzizi", .pictures = {"laser_*", "mirror_*", "receiver_*", "reflect_*", "block_*"}}};

}  // namespace
}  // namespace velko::vovivizizi
