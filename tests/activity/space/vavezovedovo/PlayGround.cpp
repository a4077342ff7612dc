/*
 * Declares VavezoVedovo's ground in play: tiled paper tinted 0x0071B9.
 */
#include "activity/PlayGround.h"

namespace velko::vavezovedovo {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VavezoVedovo", .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x0071B9}}};

}  // namespace
}  // namespace velko::vavezovedovo
