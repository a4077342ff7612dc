/*
 * Gives Jigsaw's title the same wood and tint as its play ground.
 */
#include "activity/TitleGround.h"

namespace velko::jigsaw {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "Jigsaw", .ground = titlePaper("wood6", 0x552211)}}};

}  // namespace
}  // namespace velko::jigsaw
