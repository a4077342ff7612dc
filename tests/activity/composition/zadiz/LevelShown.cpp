#include "activity/LevelShown.h"

namespace velko::zadiz {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "Zadiz", .when = NewLevel::never}};

}  // namespace
}  // namespace velko::zadiz
