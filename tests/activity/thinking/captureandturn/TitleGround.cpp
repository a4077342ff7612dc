/*
 * Declares the game's title ground as paper coloured 0x00562E, in one namespace-scope constant.
 */
#include "activity/TitleGround.h"

namespace velko::captureandturn {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "CaptureAndTurn", .ground = titlePaper("paper", 0x00562E)}}};

}  // namespace
}  // namespace velko::captureandturn
