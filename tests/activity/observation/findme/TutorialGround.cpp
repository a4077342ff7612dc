#include "activity/TutorialGround.h"

namespace velko::findme {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FindMe",
     .tint = 0x39B54A,
     .shows = 0.88,
     // its picnic keeps off the arrow's place, which its own test holds
     .behindTheArrow = "the dapples of sunlight over the lawn"}};

}  // namespace
}  // namespace velko::findme
