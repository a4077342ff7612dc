#include <set>
#include <string>
#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/composition/zidevizadeda/Game.h"
#include "app/view/base/BaseInstruction.h"
#include "engine/ui/Button.h"

namespace velko::zidevizadeda {
namespace {

// The gallery of our own (the lighting track with its spotlights and a banner, the paintings on the wall, the
// bench, the fern and the rope barrier) hangs and stands where nothing of the round rests, at either height:
// not on the painting, the customer or the pieces on the desk, whichever of the six customers comes, nor
// under the arrow that leads on or the play button; it takes no touch. The tall window of the gallery lies
// under the customers and the paintings, wholly within the place of every painting that comes, so that
// nothing of it peeks out round the painting, and it too leaves the customer, the pieces, the arrow and the
// play button bare.
TEST(ZideviZadedaTutorial, TheGalleryHangsClearOfThePaintingTheCustomerAndThePieces) {
    constexpr std::size_t CUSTOMERS = 6;
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = "ZideviZadeda", .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->takeTutorial(1);
        const BaseInstruction& tutorial = *driver.find<BaseInstruction>();
        const std::vector<const Image*> gallery =
            drawingsOf(driver.findAll<Image>(), {height < 960 ? "gallery_short" : "gallery_tall"});
        ASSERT_EQ(gallery.size(), 1U);
        EXPECT_FALSE(gallery.front()->takesTouches());
        const std::vector<const Image*> window = drawingsOf(driver.findAll<Image>(), {"tutorial_window"});
        ASSERT_EQ(window.size(), 1U);
        EXPECT_FALSE(window.front()->takesTouches());
        const auto bareOfOurs = [&](const Rect& box) {
            return inkOver(gallery, box) == 0 && inkOver(window, box) == 0;
        };
        driver.waitUntil([&] { return tutorial.nextArrow().visible(); });
        EXPECT_TRUE(bareOfOurs(tutorial.nextArrow().stageBounds()));
        driver.tap(tutorial.nextArrow());

        Game& demo = *driver.find<Game>();
        const auto settled = [&demo] {
            if (!demo.takesPicks() || demo.photo().isTweening() || demo.customer()->isTweening())
                return false;
            return std::ranges::none_of(demo.candidates(),
                                        [](const Piece* piece) { return piece->isTweening(); });
        };
        std::set<std::string> seen;
        while (seen.size() < CUSTOMERS) {
            driver.waitUntil(settled, 6s);
            const std::string customer = demo.customer()->id();
            SCOPED_TRACE(customer);
            seen.insert(customer);
            EXPECT_EQ(inkOver(gallery, demo.photo().stageBounds()), 0);
            const Rect painting = demo.photo().stageBounds();
            const Rect pane = window.front()->stageBounds();
            EXPECT_TRUE(painting.contains(pane))
                << "the window, " << pane.x << ", " << pane.y << " to " << pane.right() << ", "
                << pane.bottom() << ", peeks out round the painting, " << painting.x << ", " << painting.y
                << " to " << painting.right() << ", " << painting.bottom();
            EXPECT_LT(layerIn(demo, *window.front()), layerIn(demo, demo.photo()));
            const Rect body = demo.customer()->stageBounds();
            EXPECT_TRUE(bareOfOurs(body))
                << body.x << ", " << body.y << " to " << body.right() << ", " << body.bottom();
            for (const Piece* piece : demo.candidates()) {
                const Rect box = piece->stageBounds();
                EXPECT_TRUE(bareOfOurs(box)) << "a piece at " << box.x << ", " << box.y << " to "
                                             << box.right() << ", " << box.bottom();
            }
            for (const Piece* piece : demo.candidates()) {
                if (piece->missingBlock() != demo.photo().missingBlock()) driver.tap(*piece);
            }
            driver.waitUntil([&] { return demo.customer() && demo.customer()->id() != customer; }, 6s);
        }
        driver.waitUntil(settled, 6s);
        for (const Piece* piece : demo.candidates()) {
            if (piece->missingBlock() == demo.photo().missingBlock()) driver.tap(*piece);
        }
        driver.waitUntil([&] { return tutorial.nextArrow().visible(); }, 8s);
        EXPECT_TRUE(bareOfOurs(tutorial.nextArrow().stageBounds()));
        driver.tap(tutorial.nextArrow());
        driver.waitUntil([&] { return tutorial.playButton().visible(); });
        const Rect play = tutorial.playButton().stageBounds();
        EXPECT_TRUE(bareOfOurs(play))
            << play.x << ", " << play.y << " to " << play.right() << ", " << play.bottom();
    }
}

}  // namespace
}  // namespace velko::zidevizadeda
