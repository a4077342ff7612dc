/*
 * Declares the tint of NumberPyramid's tutorial ground and how much of it shows.
 */
#include "activity/TutorialGround.h"

namespace velko::numberpyramid {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "NumberPyramid", .tint = 0x78506D, .shows = 0.63}};

}  // namespace
}  // namespace velko::numberpyramid
