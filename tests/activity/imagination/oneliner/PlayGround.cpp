/*
 * Declares OneLiner's play ground row: texture bg, fitted at the top, with no veil.
 */
#include "activity/PlayGround.h"

namespace velko::oneliner {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "OneLiner", .ground = {.texture = "bg", .fit = Fit::top, .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::oneliner
