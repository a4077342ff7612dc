#include "activity/TitleGround.h"

namespace velko::railroadtycoon {
namespace {

const Declared<TitleGroundRow> titleGround{
    {{.game = "RailroadTycoon",
      .ground = titlePaper("bg_tile"),
      .departs = {{Aspect::texture,
                   "no tile of the game's own is drawn for its title yet: it lies on the "
                   "tutorial's paper"},
                  {Aspect::tint, "the tutorial's paper keeps the tutorial's tint"}}}}};

}  // namespace
}  // namespace velko::railroadtycoon
