/*
 * Declares the crystal_* and robot_* pictures as the pieces of CookieTrail.
 */
#include "activity/Pieces.h"

namespace velko::cookietrail {
namespace {

const Declared<PiecesRow> pieces{{.game = "CookieTrail", .pictures = {"crystal_*", "robot_*"}}};

}  // namespace
}  // namespace velko::cookietrail
