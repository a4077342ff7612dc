#include <gtest/gtest.h>

#include <array>

#include "activity/DrawCallWatch.h"
#include "app/SceneManager.h"
#include "app/view/menu/MainMenu.h"
#include "drive/Driver.h"

// The screens around the games keep the draw calls a frame within the budget, as the games' plays do.

namespace velko {
namespace {

constexpr Seconds VISIT = 30s;

/// Drags back and forth from the middle of the stage, as somebody looking through the screen does.
void browse(Driver& driver, Point by) {
    for (const Seconds end = engineTime() + VISIT; engineTime() < end; by = -by) {
        driver.drag(1s, {stageCenter(), stageCenter() + by});
        driver.wait(1s);
    }
}

struct Visit {
    const char* screen;
    void (*look)(Driver&);
};

const std::array VISITS{
    Visit{"Home", [](Driver& driver) { driver.wait(VISIT); }},
    Visit{"AllGames",
          [](Driver& driver) {
              SceneManager::instance().showAllGames();
              browse(driver, {0, -300});
          }},
    Visit{"Album",
          [](Driver& driver) {
              driver.tap(driver.find<MainMenu>()->getItemBouns(HomeItem::badgeMenu).front().center());
              browse(driver, {-300, 0});
          }},
};

class Screen : public testing::TestWithParam<Visit> {};

TEST_P(Screen, KeepsItsDrawCallsWithinTheBudget) {
    Driver driver({.signedIn = true});
    const DrawCallWatch watch(driver);
    GetParam().look(driver);
    ASSERT_GT(watch.frames(), 10U);
    EXPECT_LE(watch.median(), DrawCallWatch::BUDGET);
}

INSTANTIATE_TEST_SUITE_P(, Screen, testing::ValuesIn(VISITS),
                         [](const auto& visit) { return std::string(visit.param.screen); });

}  // namespace
}  // namespace velko
