#include "activity/TutorialGround.h"

namespace velko::vizuzeriva {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "VizuzeRiva",
     .tint = 0x1A6887,
     .departs = {{Aspect::shows, "a bay of ours round the board hides the paper"}}}};

}  // namespace
}  // namespace velko::vizuzeriva
