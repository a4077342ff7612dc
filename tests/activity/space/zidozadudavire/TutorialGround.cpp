#include "activity/TutorialGround.h"

namespace velko::zidozadudavire {
namespace {

// Morning.cpp repeats this tint to check the paper against the buildings' colours, so change both
// together.
const Declared<TutorialGroundRow> tutorialGround{{.game = "ZidozAduDavire", .tint = 0x57B6E7, .shows = 0.8}};

}  // namespace
}  // namespace velko::zidozadudavire
