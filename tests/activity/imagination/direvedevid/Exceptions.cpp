/*
 * Declares for DirevEdevid a single hard run, holding just 10.
 */
#include "activity/Exceptions.h"

namespace velko::direvedevid {
namespace {

const Declared<Exceptions> exceptions{{.game = "DirevEdevid", .hardRuns = {{10}}}};

}  // namespace
}  // namespace velko::direvedevid
