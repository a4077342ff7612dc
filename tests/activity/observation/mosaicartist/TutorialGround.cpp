#include "activity/TutorialGround.h"

namespace velko::mosaicartist {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "MosaicArtist",
     .tint = 0x005C7D,
     .departs = {{Aspect::shows, "an opaque backdrop of ours hides the paper"}}}};

}  // namespace
}  // namespace velko::mosaicartist
