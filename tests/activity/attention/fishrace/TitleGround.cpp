/*
 * Declares FishRace's title ground: the paper texture in the colour its play shares.
 */
#include "activity/TitleGround.h"

namespace velko::fishrace {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FishRace", .ground = titlePaper("paper", 0x6369C7)}}};

}  // namespace
}  // namespace velko::fishrace
