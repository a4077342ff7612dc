#include "activity/TutorialGround.h"

namespace velko::memoryartist {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "MemoryArtist",
     .tint = 0x5393BC,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::memoryartist
