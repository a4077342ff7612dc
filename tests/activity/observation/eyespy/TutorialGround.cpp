#include "activity/TutorialGround.h"

namespace velko::eyespy {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "EyeSpy", .shows = 0.89}};

}  // namespace
}  // namespace velko::eyespy
