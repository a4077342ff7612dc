/*
 * Declares the title row that TutorialPaper looks up under BunnyHop's name.
 */
#include "activity/TitleGround.h"

namespace velko::bunnyhop {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "BunnyHop", .ground = titlePaper("paper", 0x95D0F2)}}};

}  // namespace
}  // namespace velko::bunnyhop
