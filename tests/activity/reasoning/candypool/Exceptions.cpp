/*
 * Lists 16, 71 and 84 as CandyPool's hard runs.
 */
#include "activity/Exceptions.h"

namespace velko::candypool {
namespace {

const Declared<Exceptions> exceptions{{.game = "CandyPool", .hardRuns = {{16}, {71}, {84}}}};

}  // namespace
}  // namespace velko::candypool
