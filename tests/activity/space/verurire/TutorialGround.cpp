/*
 * Declares the tutorial's tint and the reason its demo reaches under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::verurire {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Verurire", .tint = 0x808000, .demoUnderTheBand = "the board's top row, at y 78.5 as in play"}};

}  // namespace
}  // namespace velko::verurire
