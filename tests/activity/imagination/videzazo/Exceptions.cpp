/*
 * Records Videzazo's exceptions, which are a single hardRuns entry holding 14.
 */
#include "activity/Exceptions.h"

namespace velko::videzazo {
namespace {

const Declared<Exceptions> exceptions{{.game = "Videzazo", .hardRuns = {{14}}}};

}  // namespace
}  // namespace velko::videzazo
