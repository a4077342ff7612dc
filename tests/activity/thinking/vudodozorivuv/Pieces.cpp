/*
 * Lists the name patterns of VudodoZorivuv's piece pictures: the food's item_* and the seven kinds
 * its questions draw on.
 */
#include "activity/Pieces.h"

namespace velko::vudodozorivuv {
namespace {

const Declared<PiecesRow> pieces{{.game = "VudodoZorivuv",
                                  .pictures = {"item_*", "airplane_*", "ball_*", "cloth_*", "insect_*",
                                               "kitchen_*", "paint_*", "plant_*"}}};

}  // namespace
}  // namespace velko::vudodozorivuv
