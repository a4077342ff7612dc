/*
 * Declares DirevEdevid's title ground as `paper` with 0x534224, equal to the tutorial's tint.
 */
#include "activity/TitleGround.h"

namespace velko::direvedevid {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "DirevEdevid", .ground = titlePaper("paper", 0x534224)}}};

}  // namespace
}  // namespace velko::direvedevid
