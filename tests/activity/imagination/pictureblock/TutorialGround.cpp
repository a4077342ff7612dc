/*
 * Declares PictureBlock's tutorial ground in the tint used in play, with notes on what it covers
 * and what the demo has at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::pictureblock {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "PictureBlock",
     .tint = 0x004080,
     .shows = 0,
     .covers = "The Game's floor: the texture \"geo_pattern_1\" tiled over the whole design space",
     .demoAtTheArrow = "the rack at the right edge that the pieces fly out to, and its slots"}};

}  // namespace
}  // namespace velko::pictureblock
