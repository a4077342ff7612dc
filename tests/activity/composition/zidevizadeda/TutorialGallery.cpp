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
// under the arrow that leads on or the play button; it takes no touch.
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
        driver.waitUntil([&] { return tutorial.nextArrow().visible(); });
        EXPECT_EQ(inkOver(gallery, tutorial.nextArrow().stageBounds()), 0);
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
            const Rect body = demo.customer()->stageBounds();
            EXPECT_EQ(inkOver(gallery, body), 0)
                << body.x << ", " << body.y << " to " << body.right() << ", " << body.bottom();
            for (const Piece* piece : demo.candidates()) {
                const Rect box = piece->stageBounds();
                EXPECT_EQ(inkOver(gallery, box), 0) << "a piece at " << box.x << ", " << box.y << " to "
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
        EXPECT_EQ(inkOver(gallery, tutorial.nextArrow().stageBounds()), 0);
        driver.tap(tutorial.nextArrow());
        driver.waitUntil([&] { return tutorial.playButton().visible(); });
        const Rect play = tutorial.playButton().stageBounds();
        EXPECT_EQ(inkOver(gallery, play), 0)
            << play.x << ", " << play.y << " to " << play.right() << ", " << play.bottom();
    }
}

}  // namespace
}  // namespace velko::zidevizadeda
