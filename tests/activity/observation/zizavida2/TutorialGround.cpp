/*
 * Registers ZizAvida2's tutorial ground with the reason its demo reaches under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::zizavida2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZizAvida2", .demoUnderTheBand = "the letter balls dropping in at the top edge, as in play"}};

}  // namespace
}  // namespace velko::zizavida2
