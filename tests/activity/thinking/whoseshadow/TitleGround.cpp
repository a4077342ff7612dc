/*
 * Declares WhoseShadow's title ground, paper in the same tint as in play.
 */
#include "activity/TitleGround.h"

namespace velko::whoseshadow {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "WhoseShadow", .ground = titlePaper("paper", 0x767812)}}};

}  // namespace
}  // namespace velko::whoseshadow
