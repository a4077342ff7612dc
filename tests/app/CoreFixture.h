/*
 * Gives tests the application's singletons over a small catalogue and throwaway folders. A test
 * passes `options()` to a Driver, then reads what was stored or sent through the accessors. The
 * folders live as long as the fixture, so a second Driver in one test finds the records of the
 * first.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/ResourceManager.h"
#include "app/SceneManager.h"
#include "app/StandIns.h"
#include "app/controller/SQLController.h"
#include "app/view/base/BaseActivity.h"

namespace velko {

/// The real application, but with a catalogue of its own.
class CoreFixture : public testing::Test {
protected:
    // Values equal the `no` attributes in `ENTRIES`, from idle = 1 to unreadable = 4, so both
    // change together.
    enum Game { idle = 1, differences, unregistered, unreadable };

    CoreFixture() {
        assets.addGame("attention.idle.Idle", "idle data.xml", 200);
        assets.addGame("attention.unreadable.Unreadable", "unreadable_data.xml", 9);
        // Cut off inside a tag, so it is not well-formed XML.
        assets.replace("attention/unreadable/unreadable_data.xml", "<data><activity");
        // What waits for room goes there, rather than to the machine's own folders.
        setenv("XDG_RUNTIME_DIR", (spare.path() / "runtime").c_str(), 1);
        setenv("XDG_CACHE_HOME", (spare.path() / "cache").c_str(), 1);
    }

    // The default signs in; a caller's own options, such as `{.game = "Idle"}`, replace it whole.
    // Any storage they name is overwritten.
    DriverOptions options(DriverOptions chosen = {.signedIn = true}) const {
        chosen.storage = storage.path();
        return assets.in(chosen);
    }

    // Bodies keep the order of the requests. The URL must end with the name, so one with a query
    // after it is passed over.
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

    StandIns assets{ENTRIES, "3, 1,\n 2"};
    TemporaryFolder storage;
    /// The user's runtime and cache folders.
    TemporaryFolder spare;

private:
    // In the first entry `idle%20data` stands for "idle data", the file name that the constructor
    // adds.
    static constexpr const char* ENTRIES = R"(
        <activity no="1" className="attention.idle.Idle" data="data=idle%20data&amp;asset=idle" cognition="A"
                  fullscore="200" name="Idle" nickname="Idler"><locale language="ko-KR" nickname="쉬기"/></activity>
        <activity no="2" className="space.differences.Differences" data="" fullscore="1000" name="D" nickname="D"/>
        <activity no="3" className="memory.unregistered.Unregistered" data="" fullscore="150" name="U" nickname="U"/>
        <activity no="4" className="attention.unreadable.Unreadable" data="data=unreadable_data" fullscore="9"
                  name="R" nickname="R"/>)";
};

}  // namespace velko
