/*
 * Registers "ball_texture" as the picture listed for ZizAvida's pieces.
 */
#include "activity/Pieces.h"

namespace velko::zizavida {
namespace {

const Declared<PiecesRow> pieces{{.game = "ZizAvida", .pictures = {"ball_texture"}}};

}  // namespace
}  // namespace velko::zizavida
