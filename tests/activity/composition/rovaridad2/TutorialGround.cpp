/*
 * Sets the tutorial's ground by its tint and a share of 0.3; no texture is named, so that field
 * keeps its default.
 */
#include "activity/TutorialGround.h"

namespace velko::rovaridad2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Rovaridad2",
     .tint = 0xBBDEFB,
     .shows = 0.3,
     .covers = "table D: rovaridad2 | framework's, with voice | left; its Board, \"the play field ... a grid "
               "of jewels\""}};

}  // namespace
}  // namespace velko::rovaridad2
