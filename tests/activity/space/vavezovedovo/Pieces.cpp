/*
 * Declares the pictures that count as VavezoVedovo's pieces, two groups of them by wildcard, and
 * the dolphin art that the title's shore shares with the play, with the reason.
 */
#include "activity/Pieces.h"

namespace velko::vavezovedovo {
namespace {

const Declared<PiecesRow> pieces{{.game = "VavezoVedovo",
                                  .pictures = {"hero_*", "shark_*", "rescue_balloon"},
                                  .shared = {{.art = "noto:dolphin",
                                              .in = {"title_shore"},
                                              .why = "the title's shore, where the dolphin of the play "
                                                     "leaps, behind the title, where nothing is played"}}}};

}  // namespace
}  // namespace velko::vavezovedovo
