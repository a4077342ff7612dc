#pragma once

#include <chrono>
#include <cmath>
#include <string>
#include <string_view>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"

namespace velko {

/// The screens a title's drawing is made for: below the tall height, or from it on.
enum class TitleScreens { wide, tall };

/// That the title shows its drawing `name` on the screens `on` only, in the strip that they leave above the
/// title's pieces: there it takes no touch and lays none of its ink into the band below the strip, nor over
/// any of the `count` pieces of the kind `Piece`, at four moments as they move. Like all of a title's
/// scenery, it may run on under the back control.
template <class Piece>
void expectATitleDrawingAboveItsPieces(const std::string& game, std::string_view name, int count,
                                       TitleScreens on) {
    using namespace std::chrono_literals;
    inTitleAtEachHeight(game, [&](Driver& driver, double height) {
        driver.wait(2s);
        const Node& title = *driver.find<BaseTitle>();
        const Image* drawing = nullptr;
        for (const Image* image : picturesIn(driver, title, name)) {
            if (image->showing()) drawing = image;
        }
        if ((height >= TALL_HEIGHT) != (on == TitleScreens::tall)) {
            EXPECT_EQ(drawing, nullptr);
            return;
        }
        ASSERT_NE(drawing, nullptr);
        EXPECT_FALSE(drawing->takesTouches());
        const Rect stage = stageRect();
        EXPECT_EQ(inkOver(*drawing, Rect::between({0, std::floor(stage.height / 4)}, stage.at(BOTTOM_RIGHT))),
                  0)
            << "into the band";
        for (int look = 0; look < 4; ++look) {
            int pieces = 0;
            for (const Piece* piece : driver.findAll<Piece>()) {
                if (!title.contains(*piece)) continue;
                ++pieces;
                const Rect box = piece->stageBounds();
                EXPECT_EQ(inkOver(*drawing, box), 0) << "a piece at " << box.x << ", " << box.y;
            }
            EXPECT_EQ(pieces, count);
            driver.wait(0.3s);
        }
    });
}

}  // namespace velko
