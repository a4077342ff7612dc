#include "activity/Exceptions.h"

namespace velko::collapse {
namespace {

const Declared<Exceptions> exceptions{{.game = "Collapse", .hardRuns = {{5, 960}, {6}}}};

}  // namespace
}  // namespace velko::collapse
