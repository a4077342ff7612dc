#include "app/HomeFixture.h"

#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/controller/SQLController.h"
#include "app/util/Strings.h"
#include "app/view/badge/GiftAnimation.h"
#include "app/view/badge/NewBadgeAnimation.h"
#include "app/view/challenge/Animal.h"
#include "app/view/challenge/DayCard.h"
#include "app/view/challenge/Tapestry.h"
#include "app/view/menu/MainMenu.h"

namespace velko {
namespace {

const std::string CLASS_PATH = "space.idle.Idle";

}  // namespace

void HomeFixture::start(DriverOptions options) {
    std::string entries;
    std::vector<int> numbers;
    for (int no = 1; no <= NUM_GAMES; ++no) {
        // emplace_back returns the element just added, so the list of numbers and the entry's text
        // come from one value.
        const std::string number = std::to_string(numbers.emplace_back(no));
        entries.append("<activity no='").append(number).append("' className='").append(CLASS_PATH);
        entries.append("' data='data=idle' fullscore='").append(std::to_string(FULLSCORE));
        entries.append("' name='Game ")
            .append(number)
            .append("' nickname='Nickname ")
            .append(number)
            .append("'/>");
    }
    _assets.emplace(entries, joinNumbers(numbers)).addGame(CLASS_PATH, "idle.xml", FULLSCORE);
    options.signedIn = true;
    // The driver's options are made by the assets, which therefore have to exist by now.
    _driver.emplace(_assets->in(options));
}

void HomeFixture::restartAt(const std::string& time) {
    _driver->setNow(parseLocalTime(time));
    _driver->restart();
}

void HomeFixture::restartWith(const std::function<void(User&)>& edit) {
    _driver->network().online = false;
    ResourceManager::getInstance().editUser(edit);
    _driver->restart();
}

const Programme& HomeFixture::programme() const {
    const MainMenu* home = _driver->find<MainMenu>();
    if (!home) throw DriveError("the home screen is not showing");
    return home->programme();
}

std::vector<int> HomeFixture::gamesOf(int day) const {
    std::vector<int> games;
    for (const model::Game& game : programme().workday(day).games) games.push_back(game.no());
    return games;
}

std::vector<Animal*> HomeFixture::movingAnimals() const {
    std::vector<Animal*> animals = _driver->findAll<Animal>();
    // Erasing keeps the order of the animals that do play, and launch() takes its slot as an index
    // into them.
    std::erase_if(animals, std::not_fn(&Animal::playing));
    return animals;
}

void HomeFixture::selectDay(int day) {
    _driver->tap(_driver->findAll<DayCard>().at(day)->stageBounds().center());
}

void HomeFixture::launch(int slot) {
    _driver->tap(*movingAnimals().at(slot));
    _driver->tap(_driver->findAll<Tapestry>().at(0)->stageBounds().center());
}

void HomeFixture::finishWith(int score) {
    finishPlay(*_driver, score);
    _driver->wait(3s);
}

void HomeFixture::play(int slot, int score) {
    launch(slot);
    finishWith(score);
    _driver->tap("Home");
    waitForHome();
}

void HomeFixture::waitForHome() {
    _driver->waitUntil([this] {
        // The activity can be gone while a badge or a gift is still being shown, so all three have
        // to be absent.
        return !SceneManager::instance().activity() && !_driver->find<NewBadgeAnimation>() &&
               !_driver->find<GiftAnimation>();
    });
}

std::string HomeFixture::badgeTypes() {
    std::string letters;
    for (const BadgeRecord& badge : SQLController::instance().Get_Badges())
        letters.insert(0, letterOf(badge.type));
    return letters;
}

}  // namespace velko
