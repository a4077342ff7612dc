/*
 * Has ZideviZadeda show a new level at once, naming no box.
 */
#include "activity/LevelShown.h"

namespace velko::zidevizadeda {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZideviZadeda", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::zidevizadeda
