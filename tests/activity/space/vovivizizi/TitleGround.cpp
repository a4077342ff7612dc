/*
 * Declares paper with the colour 0xBF0000 as VovivIzizi's title ground.
 */
#include "activity/TitleGround.h"

namespace velko::vovivizizi {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "VovivIzizi", .ground = titlePaper("paper", 0xBF0000)}}};

}  // namespace
}  // namespace velko::vovivizizi
