/*
 * Declares the title ground row for CandyPool: paper tinted 0x006400.
 */
#include "activity/TitleGround.h"

namespace velko::candypool {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "CandyPool", .ground = titlePaper("paper", 0x006400)}}};

}  // namespace
}  // namespace velko::candypool
