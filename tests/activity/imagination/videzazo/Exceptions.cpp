#include "activity/Exceptions.h"

namespace velko::videzazo {
namespace {

const GameExceptions exceptions{{.game = "Videzazo", .hardRuns = {{14}}}};

}  // namespace
}  // namespace velko::videzazo
