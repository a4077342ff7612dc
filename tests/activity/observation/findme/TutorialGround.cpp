#include "activity/TutorialGround.h"

namespace velko::findme {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FindMe",
     .tint = 0x39B54A,
     // its picnic keeps off the arrow's place, which its own test holds
     .shows = 0.88}};

}  // namespace
}  // namespace velko::findme
