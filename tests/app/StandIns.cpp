/*
 * Builds a temporary asset folder out of links to the baked assets, with a catalogue of the test's
 * own, and plays its idle games to their end. The constructor rewrites the policy, `addGame` adds
 * a data file and a factory, and `in` hands folder and registry to a driver's options. Games have
 * to be added before `in` is called, as it copies the registry.
 */
#include "app/StandIns.h"

#include "app/ResourceManager.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseActivity.h"
#include "host/system/Folders.h"

namespace velko {
namespace {

namespace fs = std::filesystem;

// Has no scenes, so a play goes on until it is ended from outside. `addScore` is made public for
// `finishPlay`.
class Idle : public Activity<BaseGame> {
public:
    using Activity::Activity;
    using Activity::addScore;

private:
    Setup setup() override {
        return {.backdrop = {.gradient = Corners::all({WHITE})}, .flow = {.levelShown = LevelShown::atOnce}};
    }
    std::vector<Scene> scenes(Tutorial& /*tutorial*/) override { return {}; }
};

}  // namespace

StandIns::StandIns(const std::string& entries, const std::string& allGames) {
    const fs::path baked = host::assetFolder();
    for (const char* folder : {"sound", "bgm", "config"}) fs::create_symlink(baked / folder, path() / folder);
    // A real folder with its files linked one by one, so that a single file can be replaced.
    fs::create_directory(path() / "main");
    for (const fs::path& file : fs::directory_iterator(baked / "main")) {
        fs::create_symlink(file, path() / "main" / file.filename());
    }

    std::string policy = read("main/policy.xml");
    // Everything from `<source` up to `<zoo` gives way to the test's entries; the rest of the
    // policy stays.
    const auto from = policy.find("<source");
    policy.replace(from, policy.find("<zoo") - from,
                   "<source>" + entries + "</source><allgames>" + allGames + "</allgames>");
    replace("main/policy.xml", policy);
}

void StandIns::addGame(const std::string& classPath, const std::string& dataFile, int fullscore) {
    // "attention.idle.Idle" puts the data file in attention/idle and registers
    // "activity.attention.idle.Idle".
    const auto names = split(classPath, '.');
    write(names.at(0) + "/" + names.at(1) + "/" + dataFile,
          "<data><activity/><fullscore>" + std::to_string(fullscore) + "</fullscore></data>");
    _registry["activity." + classPath] = [](GameData data, ActivityHost& host) -> Ptr<BaseActivity> {
        return make<Idle>(std::move(data), host);
    };
}

void StandIns::replace(const std::string& name, std::string_view content) const {
    // Removes the link itself; writing through it would change the baked file.
    fs::remove(path() / name);
    write(name, content);
}

DriverOptions StandIns::in(DriverOptions options) const {
    options.assets = path();
    options.registry = _registry;
    return options;
}

void finishPlay(Driver& driver, int score) {
    using enum BaseActivity::State;
    Idle& game = *driver.findAll<Idle>().at(0);
    // A replay skips the title. On the title, the screen must finish moving before Play is tapped.
    if (game.state() == title) {
        driver.wait(SCREEN_MOVE_TIME + FRAME_TIME);
        driver.tap(ResourceManager::getInstance().catalogue().title.play);
    }
    driver.waitUntil([&] { return game.state() == gamePlay; });
    game.addScore(score);
    game.showGameOver();
    driver.waitUntil([&] { return game.state() == gameOver; });
}

}  // namespace velko
