#include "activity/Exceptions.h"

namespace velko::zadiz {
namespace {

const Declared<Exceptions> exceptions{{.game = "Zadiz", .hardRuns = {{17}, {378163}}}};

}  // namespace
}  // namespace velko::zadiz
