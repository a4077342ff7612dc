#include "activity/GameFixture.h"

namespace velko::samesymbol {
namespace {

// The tutorial's demo deals its cards at three quarters of its size, in the middle of the table.
TEST(SameSymbolTutorial, ItsDemoStandsAtThreeQuartersInTheMiddleOfTheScreen) {
    expectTheDemoPlaced("SameSymbol", 0.75, [](double height) {
        return Point{1280 * 0.125, height * 0.125};
    });
}

}  // namespace
}  // namespace velko::samesymbol
