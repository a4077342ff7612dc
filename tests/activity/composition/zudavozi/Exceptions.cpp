#include "activity/Exceptions.h"

namespace velko::zudavozi {
namespace {

const GameExceptions exceptions{{.game = "Zudavozi", .hardRuns = {{4}, {18}, {94}}}};

}  // namespace
}  // namespace velko::zudavozi
