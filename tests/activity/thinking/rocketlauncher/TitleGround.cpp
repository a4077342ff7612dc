#include "activity/TitleGround.h"

namespace velko::rocketlauncher {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "RocketLauncher", .ground = titlePaper("paper", 0x006AB4)}}};

}  // namespace
}  // namespace velko::rocketlauncher
