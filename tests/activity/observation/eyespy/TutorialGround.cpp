#include "activity/TutorialGround.h"

namespace velko::eyespy {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "EyeSpy", .shows = 0.90}};

}  // namespace
}  // namespace velko::eyespy
