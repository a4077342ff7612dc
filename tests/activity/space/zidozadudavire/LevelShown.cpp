#include "activity/LevelShown.h"

namespace velko::zidozadudavire {
namespace {

const Declared<LevelShownRow> levelShown{{.game = "ZidozAduDavire", .when = NewLevel::atOnce}};

}  // namespace
}  // namespace velko::zidozadudavire
