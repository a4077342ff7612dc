/*
 * Registers three hard runs for Zudavozi: 4, 18 and 94.
 */
#include "activity/Exceptions.h"

namespace velko::zudavozi {
namespace {

const Declared<Exceptions> exceptions{{.game = "Zudavozi", .hardRuns = {{4}, {18}, {94}}}};

}  // namespace
}  // namespace velko::zudavozi
