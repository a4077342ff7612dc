/*
 * Declares MemoryArtist's tutorial ground with the play's tint but a share shown of 0, and puts in
 * words what covers it and which piece of the demo lies under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::memoryartist {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "MemoryArtist",
     .tint = 0x5393BC,
     .shows = 0,
     .covers =
         "the sky, one picture of 1280 × H drawn at start-up: a radial gradient ... and 0x5393BC outside "
         "the circle; a black veil of alpha 0.5 over the right half",
     .demoUnderTheBand = "the tower's top bridge, at y 72 as in play"}};

}  // namespace
}  // namespace velko::memoryartist
