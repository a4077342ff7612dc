/*
 * Traces one six-cornered L along the board's right and bottom edges: a 100 by 60 board at (0, 0)
 * with offset (5, 5) has its outer corner at (105, 65).
 */
#include "activity/common/CastShadow.h"

namespace velko {

Path castShadow(const Rect& board, Point offset) {
    const double right = board.right();
    const double bottom = board.bottom();
    return Path::polygon({{right, board.y + offset.y},
                          {right + offset.x, board.y + offset.y},
                          {right + offset.x, bottom + offset.y},
                          {board.x + offset.x, bottom + offset.y},
                          {board.x + offset.x, bottom},
                          {right, bottom}});
}

}  // namespace velko
