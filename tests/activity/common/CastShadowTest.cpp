/*
 * Checks that a board's shadow is the shifted board less the board itself, by testing points on
 * either side of each edge.
 */
#include "activity/common/CastShadow.h"

#include <gmock/gmock.h>

namespace velko {
namespace {

// A board at (100, 50), 400 by 300, its shadow falling 6 right and 8 down.
TEST(CastShadow, ShowsBesideTheBoardAndNowhereUnderIt) {
    const Rect board{100, 50, 400, 300};
    // The board spans x 100 to 500 and y 50 to 350, its shifted copy 106 to 506 and 58 to 358.
    // What remains is a strip 6 wide on the right and one 8 high below.
    const Path shadow = castShadow(board, {6, 8});
    struct Case {
        Point at;
        bool shaded;
        const char* where;
    };
    for (const Case& check :
         {Case{{503, 200}, true, "beside the right edge"}, Case{{300, 354}, true, "below the bottom edge"},
          Case{{503, 354}, true, "at the lower right corner"}, Case{{300, 200}, false, "under the board"},
          Case{{498, 348}, false, "under the board's lower right corner"},
          Case{{503, 54}, false, "above where the shadow starts on the right"},
          Case{{103, 354}, false, "left of where it starts below"},
          Case{{509, 200}, false, "beyond its fall to the right"},
          Case{{300, 361}, false, "beyond its fall below"}}) {
        EXPECT_EQ(shadow.contains(check.at), check.shaded) << check.where;
    }
    // The two strips together still reach all four sides of the shifted copy, so the bounds are as
    // large as the board.
    EXPECT_EQ(shadow.bounds(), (Rect{106, 58, 400, 300}));
}

}  // namespace
}  // namespace velko
