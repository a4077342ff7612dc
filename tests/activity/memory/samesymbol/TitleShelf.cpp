#include "activity/Colours.h"
#include "activity/TitleScenery.h"
#include "activity/memory/samesymbol/Game.h"
#include "activity/memory/samesymbol/SymbolCard.h"
#include "app/view/base/BaseDashBoard.h"

namespace velko::samesymbol {
namespace {

/// Closer than this, the eye takes two colours for one.
constexpr double SAME_COLOUR = 20;

// A tall screen leaves bare wood above the title's row of cards, where a shelf of toys runs along the top
// edge; it takes no touch and lays none of its ink over a card nor into the band below them, and leaves the
// back control's corner bare. A wide screen leaves no room for it.
TEST(SameSymbolTitle, AShelfOfToysRunsAboveTheCardsOnATallScreenOnly) {
    // Two cards for each of the six symbols.
    expectATitleDrawingAboveItsPieces<SymbolCard>("SameSymbol", "title_shelf", 12, TitleScreens::tall);
    Driver driver({.game = "SameSymbol", .size = {1280, TALL_HEIGHT}});
    const Texture wanted = texture("title_shelf");
    int shelves = 0;
    for (const Image* image : driver.findAll<Image>()) {
        if (!image->showing() || image->texture() != wanted) continue;
        ++shelves;
        EXPECT_EQ(inkOver(*image, BaseDashBoard::backControlBox().inflated(8)), 0) << "over the back control";
    }
    EXPECT_EQ(shelves, 1);
}

// The cards are told apart by their symbols, each in its own colour: none of the shelf's toys is in one.
TEST(SameSymbolTitle, TheShelfHoldsNoColourOfACard) {
    const Driver driver({.game = "SameSymbol", .size = {1280, TALL_HEIGHT}});
    const std::vector<int> alike = pointsNear(texture("title_shelf"), CARD_COLORS, SAME_COLOUR);
    for (std::size_t i = 0; i < CARD_COLORS.size(); ++i) EXPECT_EQ(alike[i], 0) << std::hex << CARD_COLORS[i];
}

}  // namespace
}  // namespace velko::samesymbol
