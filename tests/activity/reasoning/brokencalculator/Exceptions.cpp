#include "activity/Exceptions.h"

namespace velko::brokencalculator {
namespace {

const GameExceptions exceptions{{.game = "BrokenCalculator", .hardRuns = {{108}}}};

}  // namespace
}  // namespace velko::brokencalculator
