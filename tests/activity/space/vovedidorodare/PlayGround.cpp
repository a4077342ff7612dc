/*
 * Declares the ground VovedIdoRodare is played on: texture "bg2" with tint 0x9E9313.
 */
#include "activity/PlayGround.h"

namespace velko::vovedidorodare {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "VovedIdoRodare", .ground = {.texture = "bg2", .tint = 0x9E9313}}};

}  // namespace
}  // namespace velko::vovedidorodare
