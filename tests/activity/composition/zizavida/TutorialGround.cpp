#include "activity/TutorialGround.h"

namespace velko::zizavida {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "ZizAvida",
     .tint = 0x007DB5,
     .shows = 0.73,
     .demoAtTheArrow = "the box's wooden side, down the right edge"}};

}  // namespace
}  // namespace velko::zizavida
