/*
 * Declares the ground of VavezoVedovo's tutorial: its tint, the sky layer that covers it, and what
 * the demo shows under the band.
 */
#include "activity/TutorialGround.h"

namespace velko::vavezovedovo {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VavezoVedovo",
     .tint = 0x0071B9,
     .shows = 0,
     .covers = "Layers of the PlayGround, bottom to top: sky (a W x H quad, top colour 0x9CF2FA, bottom "
               "colour 0x62B6E3)",
     .demoUnderTheBand = "the first cloud, at the height the clouds' spacing gives it"}};

}  // namespace
}  // namespace velko::vavezovedovo
