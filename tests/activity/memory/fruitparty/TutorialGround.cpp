#include "activity/TutorialGround.h"

namespace velko::fruitparty {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FruitParty",
     .tint = 0x032608,
     .departs = {{Aspect::shows, "a scene of ours laid over the paper hides it"}}}};

}  // namespace
}  // namespace velko::fruitparty
