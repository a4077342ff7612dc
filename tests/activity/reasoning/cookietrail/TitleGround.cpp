/*
 * Declares the title ground row for CookieTrail: paper tinted 0x730B11.
 */
#include "activity/TitleGround.h"

namespace velko::cookietrail {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "CookieTrail", .ground = titlePaper("paper", 0x730B11)}}};

}  // namespace
}  // namespace velko::cookietrail
