/*
 * Lays WhoLiar's play on its background picture under a blue veil, alpha 0.7 to 0.4 vertically.
 */
#include "activity/PlayGround.h"

namespace velko::wholiar {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "WhoLiar",
     .ground = {.texture = "wholiar_bg", .veil = Corners::vertical({0x0D47A1, 0.7}, {0x0D47A1, 0.4})}}};

}  // namespace
}  // namespace velko::wholiar
