#include "activity/Exceptions.h"

namespace velko::brokencalculator {
namespace {

const Declared<Exceptions> exceptions{{.game = "BrokenCalculator", .hardRuns = {{108}}}};

}  // namespace
}  // namespace velko::brokencalculator
