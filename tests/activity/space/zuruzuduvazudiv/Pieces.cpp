/*
 * Lists the two wildcard picture names declared as "ZuruzUduvazudiv" pieces.
 */
#include "activity/Pieces.h"

namespace velko::zuruzuduvazudiv {
namespace {

const Declared<PiecesRow> pieces{{.game = "ZuruzUduvazudiv", .pictures = {"piggy_*", "obstacle_*"}}};

}  // namespace
}  // namespace velko::zuruzuduvazudiv
