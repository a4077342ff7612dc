#include "activity/TutorialGround.h"

namespace velko::findtwins {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FindTwins",
     .tint = 0x032608,
     .shows = 0.50,
     .behindTheArrow = "the trunk of the tree at the forest's edge"}};

}  // namespace
}  // namespace velko::findtwins
