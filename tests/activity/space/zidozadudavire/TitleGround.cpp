/*
 * Declares the title's ground as the shared paper, in the same tint as the tutorial's ground.
 */
#include "activity/TitleGround.h"

namespace velko::zidozadudavire {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ZidozAduDavire", .ground = titlePaper("paper", 0x57B6E7)}}};

}  // namespace
}  // namespace velko::zidozadudavire
