/*
 * A static row naming the GrowVelko piece pictures, the stones by a pattern.
 */
#include "activity/Pieces.h"

namespace velko::growvelko {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "GrowVelko", .pictures = {"flying_saucer", "pillar_low_top", "texture_stone*"}}};

}  // namespace
}  // namespace velko::growvelko
