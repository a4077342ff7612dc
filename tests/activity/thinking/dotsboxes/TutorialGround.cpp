/*
 * Declares the DotsBoxes tutorial ground's tint and its share showing, 0.55.
 */
#include "activity/TutorialGround.h"

namespace velko::dotsboxes {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "DotsBoxes", .tint = 0x767812, .shows = 0.55}};

}  // namespace
}  // namespace velko::dotsboxes
