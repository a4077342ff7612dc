/*
 * Declares WordSearch's play ground, a tiled texture under a tint; the title's row repeats both
 * values separately.
 */
#include "activity/PlayGround.h"

namespace velko::wordsearch {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "WordSearch", .ground = {.texture = "NaturalT-027", .fit = Fit::tiled, .tint = 0x5861A9}}};

}  // namespace
}  // namespace velko::wordsearch
