/*
 * Declares the title ground of ButtonsScissors: the paper texture tinted 0x005C7D.
 */
#include "activity/TitleGround.h"

namespace velko::buttonsscissors {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "ButtonsScissors", .ground = titlePaper("paper", 0x005C7D)}}};

}  // namespace
}  // namespace velko::buttonsscissors
