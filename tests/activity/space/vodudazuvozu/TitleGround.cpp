/*
 * Declares VoduDazUvozu's title ground: the "paper" picture tinted 0x9E9313.
 */
#include "activity/TitleGround.h"

namespace velko::vodudazuvozu {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "VoduDazUvozu", .ground = titlePaper("paper", 0x9E9313)}}};

}  // namespace
}  // namespace velko::vodudazuvozu
