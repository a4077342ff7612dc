/*
 * Checks valueAt(), which takes keys parted by semicolons, a time from 0 to 1 and an easing, and
 * gives the value there as text.
 */
#include "bake/picture/Keyframes.h"

#include <gtest/gtest.h>

#include "bake/Text.h"

namespace velko::bake {
namespace {

TEST(Keyframes, GiveTheValueBetweenTwoKeys) {
    struct Case {
        const char* keys;
        double time;
        Ease ease;
        const char* value;
    };
    // Smooth at 0.25 is 3 × 0.0625 − 2 × 0.015625 = 0.15625, and that of 32 is 5. Ease in squares
    // the time: 0.25 of 8 is 2; ease out mirrors it: 6. A fifth of 255 is 51, or 33 in
    // hexadecimal.
    for (const auto& [keys, time, ease, value] : std::vector<Case>{
             {"7", 0.6, Ease::smooth, "7"},
             {"0 0; 8, -4", 0.25, Ease::linear, "2 -1"},
             {"0; 32", 0.25, Ease::smooth, "5"},
             {"0; 8", 0.5, Ease::in, "2"},
             {"0; 8", 0.5, Ease::out, "6"},
             {"0; 8; 3", 1, Ease::smooth, "3"},
             {"#000; #f00", 0.2, Ease::linear, "#330000"},
             {"M0 0L2-2; M0 4L4 2", 0.5, Ease::linear, "M0 2L3 0"},
             {"#a; #b; #c; #a", 1.0 / 3, Ease::step, "#b"},
         }) {
        EXPECT_EQ(valueAt(keys, time, ease), value) << keys;
    }
}

TEST(Keyframes, ASmoothSwingRestsOnlyWhereItTurns) {
    const auto at = [](double time) { return toNumber(valueAt("0; 10; 0; -10; 0", time, Ease::smooth)); };
    EXPECT_NEAR(at(0.24), 10, 0.05);
    EXPECT_LE(at(0.26), 10);
    // At the middle key the swing passes through 0 at speed. Eased span by span it would rest
    // there, and the difference would be only about 0.09.
    EXPECT_GT(at(0.49) - at(0.51), 0.7);
    // The same holds where the end joins the beginning, so that a loop has no halt.
    EXPECT_GT(at(0.01) - at(0.99), 0.7);
}

}  // namespace
}  // namespace velko::bake
