/*
 * Declares the hard runs entry 22 as the exception for ClearGoods.
 */
#include "activity/Exceptions.h"

namespace velko::cleargoods {
namespace {

const Declared<Exceptions> exceptions{{.game = "ClearGoods", .hardRuns = {{22}}}};

}  // namespace
}  // namespace velko::cleargoods
