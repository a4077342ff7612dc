/*
 * Declares NewLevel::withTick as the moment CookieTrail shows its level.
 */
#include "activity/LevelShown.h"

namespace velko::cookietrail {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "CookieTrail", .when = NewLevel::withTick}};

}  // namespace
}  // namespace velko::cookietrail
