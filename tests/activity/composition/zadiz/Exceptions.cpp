#include "activity/Exceptions.h"

namespace velko::zadiz {
namespace {

const GameExceptions exceptions{{.game = "Zadiz", .hardRuns = {{17}, {378163}}}};

}  // namespace
}  // namespace velko::zadiz
