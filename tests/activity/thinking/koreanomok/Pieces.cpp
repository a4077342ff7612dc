/*
 * Declares the pictures of KoreanOmok's pieces: those matching "ball_*".
 */
#include "activity/Pieces.h"

namespace velko::koreanomok {
namespace {

const Declared<PiecesRow> pieces{{.game = "KoreanOmok", .pictures = {"ball_*"}}};

}  // namespace
}  // namespace velko::koreanomok
