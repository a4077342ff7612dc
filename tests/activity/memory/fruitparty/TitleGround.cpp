/*
 * Declares the ground of FruitParty's title, paper in one tint.
 */
#include "activity/TitleGround.h"

namespace velko::fruitparty {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FruitParty", .ground = titlePaper("paper", 0x032608)}}};

}  // namespace
}  // namespace velko::fruitparty
