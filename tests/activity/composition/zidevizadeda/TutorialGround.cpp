/*
 * Declares the tutorial ground of ZideviZadeda: tint 0xFF473E, with shows at 0.55.
 */
#include "activity/TutorialGround.h"

namespace velko::zidevizadeda {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ZideviZadeda", .tint = 0xFF473E, .shows = 0.55}};

}  // namespace
}  // namespace velko::zidevizadeda
