#pragma once

#include <gmock/gmock.h>

#include "TemporaryFolder.h"
#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/controller/SQLController.h"
#include "app/util/Files.h"
#include "app/view/base/BaseActivity.h"
#include "drive/Driver.h"
#include "host/system/Folders.h"

namespace velko {

class IdleInstruction : public Tutorial<BaseGame> {
public:
    using Tutorial::Tutorial;

private:
    std::vector<Scene> scenes() override { return {}; }
};

/// A game in which nothing happens until a test ends it.
class Idle : public Activity<BaseGame, IdleInstruction> {
public:
    using Activity::Activity;
    using Activity::addScore;

private:
    Setup setup() override { return {.backdrop = {.gradient = Corners::all({WHITE})}}; }
};

/// The real application, but with a catalogue of its own.
class CoreFixture : public testing::Test {
protected:
    enum Game { idle = 1, differences, unregistered, unreadable };

    CoreFixture() {
        namespace fs = std::filesystem;
        const fs::path baked = host::assetFolder();
        for (const char* folder : {"sound", "bgm", "config"})
            fs::create_symlink(baked / folder, assets.path() / folder);
        fs::create_directory(assets.path() / "main");
        for (const fs::path& file : fs::directory_iterator(baked / "main")) {
            fs::create_symlink(file, assets.path() / "main" / file.filename());
        }

        std::string policy = readFile(baked / "main/policy.xml");
        const auto from = policy.find("<source");
        policy.replace(from, policy.find("<zoo") - from, SOURCE);
        replaceAsset("main/policy.xml", policy);
        assets.write("attention/idle/idle data.xml", "<data><activity/><fullscore>200</fullscore></data>");
        assets.write("attention/unreadable/unreadable_data.xml", "<data><activity");
    }

    void replaceAsset(const std::string& name, std::string_view content) {
        std::filesystem::remove(assets.path() / name);
        assets.write(name, content);
    }

    DriverOptions options(DriverOptions chosen = {.signedIn = true}) const {
        const auto makeIdle = [](GameData data) -> Ptr<BaseActivity> { return make<Idle>(std::move(data)); };
        chosen.assets = assets.path();
        chosen.storage = storage.path();
        chosen.registry = {{"activity.attention.idle.Idle", makeIdle},
                           {"activity.attention.unreadable.Unreadable", makeIdle}};
        return chosen;
    }

    /// From the title of `Idle` to the moment its record is written.
    static void finishPlay(Driver& driver, int score) {
        driver.tap("Play");
        driver.wait(2s);
        driver.find<Idle>()->addScore(score);
        driver.find<Idle>()->showGameOver();
        driver.waitUntil([&] { return driver.find<Idle>()->state() == BaseActivity::State::gameOver; });
    }

    static std::vector<std::string> bodiesSentTo(Driver& driver, const std::string& function) {
        std::vector<std::string> bodies;
        for (const Http::Request& request : driver.network().requests) {
            if (request.url.ends_with(function)) bodies.push_back(request.body);
        }
        return bodies;
    }

    static ResourceManager& resources() { return ResourceManager::getInstance(); }
    static SQLController& records() { return SQLController::instance(); }
    static SceneManager& scene() { return SceneManager::instance(); }

    TemporaryFolder assets;
    TemporaryFolder storage;

private:
    static constexpr const char* SOURCE = R"(<source>
        <activity no="1" className="attention.idle.Idle" data="data=idle%20data&amp;asset=idle" cognition="A"
                  fullscore="200" name="Idle" nickname="Idler"><locale language="ko-KR" nickname="쉬기"/></activity>
        <activity no="2" className="space.differences.Differences" data="" fullscore="1000" name="D" nickname="D"/>
        <activity no="3" className="memory.unregistered.Unregistered" data="" fullscore="150" name="U" nickname="U"/>
        <activity no="4" className="attention.unreadable.Unreadable" data="data=unreadable_data" fullscore="9"
                  name="R" nickname="R"/>
        </source><allgames>3, 1,
        2</allgames>)";
};

}  // namespace velko
