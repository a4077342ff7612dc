/*
 * Declares the ground FruitParty is played on, a meadow picture with the bottom fit.
 */
#include "activity/PlayGround.h"

namespace velko::fruitparty {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "FruitParty", .ground = {.texture = "meadow_bg", .fit = Fit::bottom}}};

}  // namespace
}  // namespace velko::fruitparty
