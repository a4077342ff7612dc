/*
 * A static row giving GrowVelko's title paper the same colour as its tutorial.
 */
#include "activity/TitleGround.h"

namespace velko::growvelko {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "GrowVelko", .ground = titlePaper("paper", 0x6369C7)}}};

}  // namespace
}  // namespace velko::growvelko
