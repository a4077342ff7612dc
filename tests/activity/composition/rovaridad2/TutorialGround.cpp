#include "activity/TutorialGround.h"

namespace velko::rovaridad2 {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "Rovaridad2",
     .tint = 0xBBDEFB,
     .shows = 0.3,
     .covers = "the demo Game, placed as table D says, with its board"}};

}  // namespace
}  // namespace velko::rovaridad2
