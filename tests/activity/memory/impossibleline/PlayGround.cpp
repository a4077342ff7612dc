/*
 * Declares the bg picture, fitted to the top and given no tint, as ImpossibleLine's play ground.
 */
#include "activity/PlayGround.h"

namespace velko::impossibleline {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "ImpossibleLine", .ground = {.texture = "bg", .fit = Fit::top}}};

}  // namespace
}  // namespace velko::impossibleline
