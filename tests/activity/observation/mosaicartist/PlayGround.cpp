/*
 * Declares the play's ground: one texture fitted at the bottom, under a black vertical veil
 * running from 0.5 to 0.25.
 */
#include "activity/PlayGround.h"

namespace velko::mosaicartist {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "MosaicArtist",
     .ground = {
         .texture = "bg", .fit = Fit::bottom, .veil = Corners::vertical({BLACK, 0.5}, {BLACK, 0.25})}}};

}  // namespace
}  // namespace velko::mosaicartist
