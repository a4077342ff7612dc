#include "app/HomeFixture.h"

#include <pugixml.hpp>

#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/controller/SQLController.h"
#include "app/view/badge/GiftAnimation.h"
#include "app/view/badge/NewBadgeAnimation.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/challenge/Animal.h"
#include "app/view/challenge/DayCard.h"
#include "app/view/challenge/Tapestry.h"
#include "app/view/menu/MainMenu.h"
#include "host/system/Folders.h"

namespace velko {
namespace {

namespace fs = std::filesystem;

class OneScene : public Tutorial<BaseGame> {
public:
    using Tutorial::Tutorial;

private:
    std::vector<Scene> scenes() override { return {{.until = Gate::playButton}}; }
};

class StandIn : public Activity<BaseGame, OneScene> {
public:
    using Activity::Activity;
    using Activity::addScore;

private:
    Setup setup() override { return {.backdrop = {.gradient = Corners::all({})}}; }
};

std::string standInData(int fullscore) {
    return R"(<data><activity nickname="Stand-in"/>
        <instruction language="en-US"><message>Just play.</message></instruction>
        <fullscore>)" +
           std::to_string(fullscore) + "</fullscore></data>";
}

/// Links to the build's own assets, but for the catalogue.
void linkAssets(const fs::path& folder) {
    for (const char* name : {"sound", "bgm", "config"})
        fs::create_symlink(host::assetFolder() / name, folder / name);
    fs::create_directory(folder / "main");
    for (const fs::path& file : fs::directory_iterator(host::assetFolder() / "main")) {
        if (file.filename() != "policy.xml") fs::create_symlink(file, folder / "main" / file.filename());
    }
}

void writeCatalogue(const fs::path& file, int numGames, int fullscore) {
    pugi::xml_document catalogue;
    catalogue.load_file((host::assetFolder() / "main/policy.xml").c_str());
    pugi::xml_node source = catalogue.child("data").child("source");
    source.remove_children();
    std::string numbers;
    for (int no = 1; no <= numGames; ++no) {
        pugi::xml_node entry = source.append_child("activity");
        entry.append_attribute("no") = no;
        entry.append_attribute("className") = "space.standin.StandIn";
        entry.append_attribute("data") = "data=standin_data";
        entry.append_attribute("cognition") = "A";
        entry.append_attribute("fullscore") = fullscore;
        entry.append_attribute("name") = ("Game " + std::to_string(no)).c_str();
        entry.append_attribute("nickname") = ("Nickname " + std::to_string(no)).c_str();
        numbers += (no > 1 ? "," : "") + std::to_string(no);
    }
    catalogue.child("data").child("allgames").text() = numbers.c_str();
    catalogue.save_file(file.c_str());
}

}  // namespace

void HomeFixture::start(DriverOptions options) {
    linkAssets(_assets.path());
    writeCatalogue(_assets.path() / "main/policy.xml", NUM_GAMES, FULLSCORE);
    _assets.write("space/standin/standin_data.xml", standInData(FULLSCORE));
    options.signedIn = true;
    options.assets = _assets.path();
    options.registry = {{"activity.space.standin.StandIn",
                         [](GameData data) -> Ptr<BaseActivity> { return make<StandIn>(std::move(data)); }}};
    _driver.emplace(std::move(options));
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
    auto& game = *_driver->findAll<StandIn>().at(0);
    if (game.state() == BaseActivity::State::title) {
        _driver->wait(1s);
        _driver->tap(ResourceManager::getInstance().catalogue().title.play);
    }
    _driver->waitUntil([&] { return game.state() == BaseActivity::State::gamePlay; });
    game.addScore(score);
    game.showGameOver();
    _driver->wait(5s);
}

void HomeFixture::play(int slot, int score) {
    launch(slot);
    finishWith(score);
    _driver->tap("Home");
    waitForHome();
}

void HomeFixture::waitForHome() {
    _driver->waitUntil([this] {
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
