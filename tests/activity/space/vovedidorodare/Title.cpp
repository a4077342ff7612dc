#include <cmath>
#include <string>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/space/vovedidorodare/Pieces.h"
#include "app/view/base/BaseDashBoard.h"
#include "drive/Driver.h"

namespace velko::vovedidorodare {
namespace {

/// What stands between the title's burgers.
const std::vector<std::string> SHOP_THINGS{"shop_ketchup", "shop_fries", "shop_mustard", "shop_bell"};

// The menu's burgers are the title's picture: the shop's things on the counter stand in the gaps between
// them, each once, clear of every burger and of the back control, and whole above the band.
TEST(VovedIdoRodareTitle, ItsShopThingsStandBetweenTheBurgers) {
    inTitleAtEachHeight("VovedIdoRodare", [&](Driver& driver, double height) {
        std::vector<Rect> burgers;
        for (const Burger* burger : titlePieces<Burger>(driver))
            burgers.push_back(burger->boundsIn(engine().stage()));
        ASSERT_EQ(burgers.size(), 5U);
        const Rect control = BaseDashBoard::backControlBox();
        const double bandTop = std::floor(height / 4);
        for (const std::string& name : SHOP_THINGS) {
            SCOPED_TRACE(name);
            const std::vector<Rect> boxes = titleDrawings(driver, name);
            ASSERT_EQ(boxes.size(), 1U);
            const Rect& thing = boxes.front();
            EXPECT_GE(thing.y, 0);
            EXPECT_LE(thing.bottom(), bandTop);
            EXPECT_FALSE(thing.intersects(control));
            for (const Rect& burger : burgers) EXPECT_FALSE(thing.intersects(burger)) << burger.x;
        }
    });
}

}  // namespace
}  // namespace velko::vovedidorodare
