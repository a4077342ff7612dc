/*
 * Declares FindMe's PlayGroundRow: texture bg, fitted to the bottom, its veil explicitly nullopt.
 */
#include "activity/PlayGround.h"

namespace velko::findme {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FindMe", .ground = {.texture = "bg", .fit = Fit::bottom, .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::findme
