#include "activity/Exceptions.h"

namespace velko::candypool {
namespace {

const GameExceptions exceptions{{.game = "CandyPool", .hardRuns = {{16}, {71}, {84}}}};

}  // namespace
}  // namespace velko::candypool
