/*
 * Declares the ground of RizidIzador's tutorial: its tint, what the game's backdrop covers, and
 * what the demo shows at the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::rizidizador {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "RizidIzador",
     .tint = 0x003643,
     .shows = 0,
     .covers = "Scene of the Game, back to front: a background rectangle over 1280 x scaledHeight shaded "
               "from 0x0071BC at the top to 0x8DD7F7",
     .demoAtTheArrow = "the sea's horizon across the screen"}};

}  // namespace
}  // namespace velko::rizidizador
