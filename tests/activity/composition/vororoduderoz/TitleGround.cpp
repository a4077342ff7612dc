/*
 * Declares VororoDuderoz's title ground as paper in the colour its tutorial row repeats.
 */
#include "activity/TitleGround.h"

namespace velko::vororoduderoz {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VororoDuderoz", .ground = titlePaper("paper", 0x669639)}}};

}  // namespace
}  // namespace velko::vororoduderoz
