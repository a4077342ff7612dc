/*
 * Declares WareHouse's tutorial ground: its tint and the words for what lies behind the arrow.
 */
#include "activity/TutorialGround.h"

namespace velko::warehouse {
namespace {

const Declared<TutorialGroundRow> tutorialGround{
    {.game = "WareHouse", .tint = 0x002957, .behindTheArrow = "the shore of the island, against the sea"}};

}  // namespace
}  // namespace velko::warehouse
