/*
 * Declares the ground of InsectCatcher's title: the paper, coloured 0x008080.
 */
#include "activity/TitleGround.h"

namespace velko::insectcatcher {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "InsectCatcher", .ground = titlePaper("paper", 0x008080)}}};

}  // namespace
}  // namespace velko::insectcatcher
