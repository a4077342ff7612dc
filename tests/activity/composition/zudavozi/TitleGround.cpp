/*
 * Registers Zudavozi's title ground as title paper in tint 0x800000.
 */
#include "activity/TitleGround.h"

namespace velko::zudavozi {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Zudavozi", .ground = titlePaper("paper", 0x800000)}}};

}  // namespace
}  // namespace velko::zudavozi
