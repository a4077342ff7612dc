#include "bench/Screens.h"

#include <array>

#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/view/menu/MainMenu.h"
#include "bench/Meter.h"
#include "drive/ScriptedPlayer.h"

namespace velko::bench {
namespace {

constexpr Seconds VISIT = 30s;
/// The least time that a card is on show before a finger comes down on it: about the quickest reaction to
/// something seen.
constexpr auto CARD_SHOWN = 400ms;
/// The game-over screen, in place, for a while: what it shows may come after it has moved in.
constexpr Seconds GAME_OVER_SHOWN = 3s;
constexpr int LAUNCHES = 100;
/// Caches fill in the first launches, which is no growth.
constexpr int WARM_UP_LAUNCHES = 3;

/// Drags back and forth from the middle of the stage.
void browse(Driver& driver, Point by) {
    for (const Seconds end = engineTime() + VISIT; engineTime() < end; by = -by) {
        driver.drag(1s, {stageCenter(), stageCenter() + by});
        driver.wait(1s);
    }
}

void visitHome(Meter& meter) {
    meter.driver().wait(VISIT);
}

void visitAllGames(Meter& meter) {
    meter.launch([] { SceneManager::instance().showAllGames(); });
    browse(meter.driver(), {0, -300});
}

void visitAlbum(Meter& meter) {
    Driver& driver = meter.driver();
    driver.down(driver.find<MainMenu>()->getItemBouns(HomeItem::badgeMenu).front().center());
    meter.launch([&] { driver.up(); });
    browse(driver, {-300, 0});
}

int gameNo(const std::string& className) {
    for (const auto& [number, entry] : ResourceManager::getInstance().catalogue().games) {
        if (entry.className == className) return number;
    }
    throw DriveError("the catalogue has no game " + className);
}

/// As from the zoo: the game's card opens, and a tap on it launches the game and closes the card.
void play(Meter& meter, const std::string& game) {
    std::shared_ptr<Preload> card = SceneManager::instance().preloadGame(gameNo(game));
    meter.watch(CARD_SHOWN);
    meter.launch([&] {
        meter.driver().launch(game);
        card.reset();
    });
    ScriptedPlayer::forRunningGame(meter.driver())->playToTheEnd();
    meter.driver().wait(GAME_OVER_SHOWN);
}

constexpr std::array VISITS{std::pair{"home", &visitHome}, std::pair{"all-games", &visitAllGames},
                            std::pair{"album", &visitAlbum}};

}  // namespace

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& [name, visit] : VISITS) names.emplace_back(name);
    for (const std::string& game : gameClassNames()) names.push_back(game);
    return names;
}

Figures measure(const std::string& screen) {
    Meter meter;
    const auto own = std::ranges::find_if(VISITS, [&](const auto& visit) { return visit.first == screen; });
    own == VISITS.end() ? play(meter, screen) : own->second(meter);
    return meter.figures();
}

double memoryGrowthMb(const std::string& game) {
    Meter meter;
    const auto memoryAfter = [&](int launches) {
        for (int launch = 0; launch < launches; ++launch) {
            meter.launch([&] { meter.driver().launch(game); });
            meter.launch([&] { meter.driver().back(); });
        }
        return memoryMb("VmRSS");
    };
    const double before = memoryAfter(WARM_UP_LAUNCHES);
    return memoryAfter(LAUNCHES) - before;
}

}  // namespace velko::bench
