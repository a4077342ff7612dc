/*
 * Names VizAd's play ground by texture alone; its fit stays default.
 */
#include "activity/PlayGround.h"

namespace velko::vizad {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "VizAd", .ground = {.texture = "bg"}}};

}  // namespace
}  // namespace velko::vizad
