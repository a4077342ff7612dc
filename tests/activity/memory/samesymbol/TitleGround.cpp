/*
 * Declares that SameSymbol's title lies on paper in the tint SameSymbolTest.cpp expects.
 */
#include "activity/TitleGround.h"

namespace velko::samesymbol {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "SameSymbol", .ground = titlePaper("paper", 0x78506D)}}};

}  // namespace
}  // namespace velko::samesymbol
