/*
 * Declares the title's ground as paper in the same colour value that tints the tutorial's ground.
 */
#include "activity/TitleGround.h"

namespace velko::mosaicartist {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "MosaicArtist", .ground = titlePaper("paper", 0x005C7D)}}};

}  // namespace
}  // namespace velko::mosaicartist
