/*
 * Declares ChefSlash's tutorial tint and the value 0.69 for shows.
 */
#include "activity/TutorialGround.h"

namespace velko::chefslash {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "ChefSlash", .tint = 0x6369C7, .shows = 0.69}};

}  // namespace
}  // namespace velko::chefslash
