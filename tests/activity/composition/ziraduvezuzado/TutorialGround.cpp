/*
 * Declares the tutorial ground of ZiradUvEzuzado: tint 0x400080, with shows at 0.68.
 */
#include "activity/TutorialGround.h"

namespace velko::ziraduvezuzado {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ZiradUvEzuzado", .tint = 0x400080, .shows = 0.68}};

}  // namespace
}  // namespace velko::ziraduvezuzado
