/*
 * Declares the tutorial's ground, whose tint repeats the colour value of the title's paper.
 */
#include "activity/TutorialGround.h"

namespace velko::mosaicartist {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "MosaicArtist", .tint = 0x005C7D, .shows = 0.57}};

}  // namespace
}  // namespace velko::mosaicartist
