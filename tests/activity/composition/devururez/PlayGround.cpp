/*
 * Declares `bg` as DevurUrez's play ground, with its veil explicitly empty.
 */
#include "activity/PlayGround.h"

namespace velko::devururez {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DevurUrez", .ground = {.texture = "bg", .veil = std::nullopt}}};

}  // namespace
}  // namespace velko::devururez
