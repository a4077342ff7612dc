#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "Player.h"
#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko::make13 {
namespace {

// What is printed in gold on the tutorial's cloth (the pinstripe, its corners and the suit emblem) lies under
// none of the places where the demo's cards come to lie: the six of its pyramid, whose top is 64 below the
// top of the screen, with rows 48 apart and cards 135 apart, and the stock's, centred across the screen with
// its foot 128 above the bottom less the 64.
TEST(Make13Tutorial, ItsGoldPrintLiesUnderNoPlaceOfACard) {
    inTutorialAtEachHeight("Make13", 1, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        std::vector<Rect> places{
            {640 - CARD_WIDTH / 2, height - 128 - CARD_HEIGHT + 64, CARD_WIDTH, CARD_HEIGHT}};
        for (int row = 1; row <= 3; ++row) {
            const double left = std::floor((1280 - (CARD_WIDTH * row + 45 * (row - 1))) / 2);
            for (int col = 1; col <= row; ++col) {
                places.push_back({left + 135 * (col - 1), 64 + 48.0 * (row - 1), CARD_WIDTH, CARD_HEIGHT});
            }
        }
        std::vector<const Image*> print;
        for (const char* name : {"felt_stripe", "felt_corner", "felt_emblem"})
            std::ranges::copy(picturesIn(driver, tutorial.demo(), name), std::back_inserter(print));
        EXPECT_EQ(print.size(), 6U);
        for (const Rect& place : places) {
            int inked = 0;
            for (double y = place.y; y < place.bottom(); y += 2) {
                for (double x = place.x; x < place.right(); x += 2) {
                    inked += std::ranges::any_of(print, [&](const Image* image) {
                        const Point local = image->fromStage({x, y});
                        const Size size = image->size();
                        if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height) {
                            return false;
                        }
                        const Texture& picture = image->texture();
                        return picture.alphaAt({local.x * picture.width() / size.width,
                                                local.y * picture.height() / size.height}) >= 0.5;
                    });
                }
            }
            EXPECT_EQ(inked, 0) << "under the place at " << place.x << ", " << place.y;
        }
    });
}

}  // namespace
}  // namespace velko::make13
