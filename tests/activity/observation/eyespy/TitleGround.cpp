/*
 * Declares paper under the EyeSpy title, with no tint given.
 */
#include "activity/TitleGround.h"

namespace velko::eyespy {
namespace {

const Declared<TitleGroundRow> titleGround{{{.game = "EyeSpy", .ground = titlePaper("paper")}}};

}  // namespace
}  // namespace velko::eyespy
