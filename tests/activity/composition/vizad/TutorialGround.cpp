/*
 * Sets the tutorial's tint and a share of 0.56, without a texture.
 */
#include "activity/TutorialGround.h"

namespace velko::vizad {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "VizAd", .tint = 0x3E4A1D, .shows = 0.56}};

}  // namespace
}  // namespace velko::vizad
