/*
 * Declares the ground of FindTwins' title, paper in one tint.
 */
#include "activity/TitleGround.h"

namespace velko::findtwins {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "FindTwins", .ground = titlePaper("paper", 0x032608)}}};

}  // namespace
}  // namespace velko::findtwins
