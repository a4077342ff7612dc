#include "activity/TutorialGround.h"

namespace velko::findme {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "FindMe", .tint = 0x39B54A, .shows = 0.88}};

}  // namespace
}  // namespace velko::findme
