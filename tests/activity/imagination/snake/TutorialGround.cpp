/*
 * Declares the Snake tutorial's ground: GRNPEAS, with a share of 0.45 showing.
 */
#include "activity/TutorialGround.h"

namespace velko::snake {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Snake", .texture = "GRNPEAS", .shows = 0.45}};

}  // namespace
}  // namespace velko::snake
