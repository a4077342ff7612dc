#include "activity/TutorialGround.h"

namespace velko::feedingbee {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "FeedingBee",
     .tint = 0x008000,
     .departs = {{Aspect::shows,
                  "a sunlit meadow of ours in the demo hides the paper, where its own background is a clear "
                  "rectangle and the trees"}}}};

}  // namespace
}  // namespace velko::feedingbee
