#include "activity/Pieces.h"

namespace velko::donutslamdunk {
namespace {

const Declared<PiecesRow> pieces{{.game = "DonutSlamDunk", .pictures = {"donut_*", "candy_color"}}};

}  // namespace
}  // namespace velko::donutslamdunk
