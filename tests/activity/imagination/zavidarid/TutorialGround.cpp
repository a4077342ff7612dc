/*
 * Declares ZaviDarid's tutorial ground, noting that the faucet may hang under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::zavidarid {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZaviDarid",
     .tint = 0xFF5722,
     .shows = 0.75,
     .demoUnderTheBand = "the faucet, hung from the top edge as in play"}};

}  // namespace
}  // namespace velko::zavidarid
