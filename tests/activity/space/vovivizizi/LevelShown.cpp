/*
 * Declares that VovivIzizi shows a new level later, after half a second.
 */
#include "activity/LevelShown.h"

namespace velko::vovivizizi {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "VovivIzizi", .when = NewLevel::later, .after = 0.5s}};

}  // namespace
}  // namespace velko::vovivizizi
