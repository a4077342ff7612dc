#include "activity/TutorialGround.h"

namespace velko::fillit {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FillIt",
     .tint = 0x730B11,
     .shows = 0,
     .covers = "The play view covers it with its own ground picture"}};

}  // namespace
}  // namespace velko::fillit
