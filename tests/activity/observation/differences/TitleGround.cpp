/*
 * Declares the Differences title's paper, in the same tint as its tutorial's wood.
 */
#include "activity/TitleGround.h"

namespace velko::differences {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "Differences", .ground = titlePaper("paper", 0x006A30)}}};

}  // namespace
}  // namespace velko::differences
