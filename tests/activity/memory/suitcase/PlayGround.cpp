/*
 * Declares the texture "bg" as the play ground of "Suitcase", with `Fit::top` as its fit.
 */
#include "activity/PlayGround.h"

namespace velko::suitcase {
namespace {

const Declared<PlayGroundRow> playGround{{.game = "Suitcase", .ground = {.texture = "bg", .fit = Fit::top}}};

}  // namespace
}  // namespace velko::suitcase
