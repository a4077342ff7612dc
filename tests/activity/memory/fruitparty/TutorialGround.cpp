/*
 * Declares FruitParty's tutorial ground as one data row, its tint and shows value.
 */
#include "activity/TutorialGround.h"

namespace velko::fruitparty {
namespace {

const Declared<TutorialGroundRow> tutorialGround{{.game = "FruitParty", .tint = 0x032608, .shows = 0.54}};

}  // namespace
}  // namespace velko::fruitparty
