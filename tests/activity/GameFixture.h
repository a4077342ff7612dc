#pragma once

#include <gmock/gmock.h>

#include "app/controller/SQLController.h"
#include "drive/ScriptedPlayer.h"

namespace velko {

/// The scores stored for the running game, newest first.
inline std::vector<int> recordedScores(int gameNo = runningActivity().gameData().gameNo) {
    std::vector<int> scores;
    for (const PlayRecord& record : SQLController::instance().Get_Recent_GameScores(gameNo, FOREVER)) {
        scores.push_back(record.score);
    }
    return scores;
}

/// The real application, on the title screen of one game, whose play view is a `Game`.
template <std::derived_from<BaseGame> Game>
class GameFixture : public testing::Test {
protected:
    explicit GameFixture(DriverOptions options) : driver(std::move(options)) {}

    Driver driver;
    BaseActivity& activity = runningActivity();
    Game& game = dynamic_cast<Game&>(activity.game());
    std::unique_ptr<ScriptedPlayer> player = ScriptedPlayer::forRunningGame(driver);
};

}  // namespace velko
