/*
 * Declares the KoreanOmok play ground: "paper", tiled and tinted 0x00562E.
 */
#include "activity/PlayGround.h"

namespace velko::koreanomok {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "KoreanOmok", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x00562E}}};

}  // namespace
}  // namespace velko::koreanomok
