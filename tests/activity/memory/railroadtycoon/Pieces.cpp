/*
 * Lists the picture names that are RailroadTycoon's pieces, two of them by wildcard, and the art
 * it shares with its title meadow.
 */
#include "activity/Pieces.h"

namespace velko::railroadtycoon {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "RailroadTycoon",
     .pictures = {"pipe_*", "tube_*", "icon_train", "icon_home", "icon_blocked"},
     .shared = {
         {.art = "noto:locomotive",
          .in = {"title_meadow"},
          .why =
              "the title's meadow with a train on its track, behind the title, where nothing is played"}}}};

}  // namespace
}  // namespace velko::railroadtycoon
