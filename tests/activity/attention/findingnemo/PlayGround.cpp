/*
 * Declares the bg2 texture as FindingNemo's ground of play, otherwise on defaults.
 */
#include "activity/PlayGround.h"

namespace velko::findingnemo {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "FindingNemo", .ground = {.texture = "bg2"}}};

}  // namespace
}  // namespace velko::findingnemo
