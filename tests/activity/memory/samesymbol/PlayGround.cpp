/*
 * Declares the application's START_BG_NAME picture, fitted to the top, as SameSymbol's play
 * ground.
 */
#include "activity/PlayGround.h"
#include "app/Constants.h"

namespace velko::samesymbol {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "SameSymbol", .ground = {.texture = Constants::START_BG_NAME, .fit = Fit::top}}};

}  // namespace
}  // namespace velko::samesymbol
