/*
 * Declares the LowestValue row for the play ground, naming its background texture.
 */
#include "activity/PlayGround.h"

namespace velko::lowestvalue {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "LowestValue", .ground = {.texture = "LowestValue_bg"}}};

}  // namespace
}  // namespace velko::lowestvalue
