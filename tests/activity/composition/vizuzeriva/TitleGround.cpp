/*
 * Declares VizuzeRiva's title ground as paper in the colour that tints its play ground.
 */
#include "activity/TitleGround.h"

namespace velko::vizuzeriva {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "VizuzeRiva", .ground = titlePaper("paper", 0x1A6887)}}};

}  // namespace
}  // namespace velko::vizuzeriva
