#include "activity/TutorialGround.h"

namespace velko::brokencalculator {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "BrokenCalculator", .tint = 0x005880}};

}  // namespace
}  // namespace velko::brokencalculator
