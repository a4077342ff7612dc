/*
 * Lists the three edges that cut SameSymbol's title cards, each marked BOTH; twelve cards 200
 * apart put the last centre at x 2200, beyond a 1280 wide screen.
 */
#include "activity/Exceptions.h"

namespace velko::samesymbol {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "SameSymbol",
     .titleCut = TitleCut{
         .cuts = {{"into the band", BOTH}, {"off the left side", BOTH}, {"off the right side", BOTH}},
         .why = "the title's row of two cards for every symbol starts with a card centred on "
                "the left edge, runs on 200 apart past the right one, and zig-zags about the "
                "line a quarter down the screen"}}};

}  // namespace
}  // namespace velko::samesymbol
