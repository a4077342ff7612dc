#include "activity/TutorialGround.h"

namespace velko::railroadtycoon {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "RailroadTycoon", .tint = 0x00654C, .shows = 0.5}};

}  // namespace
}  // namespace velko::railroadtycoon
