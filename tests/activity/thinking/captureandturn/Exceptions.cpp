/*
 * One constant at namespace scope declares CaptureAndTurn's two entries of hard runs.
 */
#include "activity/Exceptions.h"

namespace velko::captureandturn {
namespace {

const Declared<Exceptions> exceptions{{.game = "CaptureAndTurn", .hardRuns = {{54, 960}, {102}}}};

}  // namespace
}  // namespace velko::captureandturn
