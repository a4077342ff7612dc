/*
 * Declares the title row that TutorialPaper looks up under ArrowSwipe's name.
 */
#include "activity/TitleGround.h"

namespace velko::arrowswipe {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "ArrowSwipe", .ground = titlePaper("paper", 0x4DB8FF)}}};

}  // namespace
}  // namespace velko::arrowswipe
