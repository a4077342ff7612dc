#include "activity/PlayGround.h"

namespace velko::darozuvari {
namespace {

const Declared<PlayGroundRow> playGround{
    {.game = "DaroZuvAri",
     .ground = {.texture = "paper", .fit = Fit::tiled, .tint = 0x9E9313},
     .departs = {{Aspect::fit,
                  "its paper is one 1280 x 960 garden set on the bottom edge; repeated from the top, 720 "
                  "would lose its lower rows in place of its upper ones"}}}};

}  // namespace
}  // namespace velko::darozuvari
