#include "activity/TutorialGround.h"

namespace velko::findingnemo {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "FindingNemo", .tint = 0x27AAE1}};

}  // namespace
}  // namespace velko::findingnemo
