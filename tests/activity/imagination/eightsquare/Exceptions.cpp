/*
 * Declares the exceptions of EightSquare, a single entry of hard runs.
 */
#include "activity/Exceptions.h"

namespace velko::eightsquare {
namespace {

const Declared<Exceptions> exceptions{{.game = "EightSquare", .hardRuns = {{3}}}};

}  // namespace
}  // namespace velko::eightsquare
