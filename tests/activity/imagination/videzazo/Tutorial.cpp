#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "activity/imagination/videzazo/Game.h"
#include "activity/imagination/videzazo/Piece.h"
#include "engine/ui/Button.h"

namespace velko::videzazo {
namespace {

// The tutorial's tray lies on the dark blue cloth of its paper. The things of the desk of our own take no
// touch and leave bare the tray, on which the figure is shown and the pieces are laid and dragged, the seven
// pieces, the turn button, the Next arrow, the Play button and the quit icon; the paper shows across most of
// the screen round the tray.
TEST(VidezazoTutorial, TheDesksThingsKeepOffTheTrayThePiecesAndTheButtons) {
    inTutorialAtEachHeight("Videzazo", 2, [](Driver& driver, const BaseInstruction& tutorial, double height) {
        const auto& demo = dynamic_cast<const Game&>(tutorial.demo());
        const Texture desk = texture(height < 960 ? "tutorial_desk_short" : "tutorial_desk");
        const Image* things = nullptr;
        const Image* tray = nullptr;
        for (const Image* image : driver.findAll<Image>()) {
            if (!tutorial.contains(*image)) continue;
            if (image->texture() == desk) things = image;
            if (image->texture() == texture("tray")) tray = image;
        }
        ASSERT_NE(things, nullptr);
        ASSERT_NE(tray, nullptr);
        EXPECT_FALSE(things->takesTouches());
        std::vector<std::pair<std::string, Rect>> boxes{
            {"the tray", tray->stageBounds()},
            {"the turn button", demo.playground().rotateButton().stageBounds()},
            {"the Next arrow", tutorial.nextArrow().stageBounds()},
            {"the Play button", tutorial.playButton().stageBounds()},
            {"the quit icon", Rect{0, 0, 96, 96}},
        };
        int pieces = 0;
        for (const Piece* piece : driver.findAll<Piece>()) {
            if (demo.contains(*piece))
                boxes.emplace_back("piece " + std::to_string(pieces++), piece->stageBounds());
        }
        EXPECT_EQ(pieces, 7);
        for (const auto& [what, box] : boxes) EXPECT_EQ(inkOver(*things, box), 0) << what;
        const Image* const scenery[] = {things};
        EXPECT_LT(groundCovered(scenery, tray->stageBounds(), 0), 0.35);
    });
}

}  // namespace
}  // namespace velko::videzazo
