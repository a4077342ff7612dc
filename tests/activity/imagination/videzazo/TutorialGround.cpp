#include "activity/TutorialGround.h"

namespace velko::videzazo {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "Videzazo", .tint = 0x004080, .shows = 0.70}};

}  // namespace
}  // namespace velko::videzazo
