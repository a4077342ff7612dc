#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "app/StandIns.h"
#include "app/model/Programme.h"
#include "app/model/User.h"

namespace velko {

class Animal;

/// The real application on its home screen, with a catalogue of sixteen stand-in games, "Game 1" to
/// "Game 16", whose plays end when and how the test says.
class HomeFixture : public testing::Test {
protected:
    static constexpr int NUM_GAMES = 16;
    static constexpr int FULLSCORE = 100;

    /// Signs up at `options.now`, by default on Monday, 2 March 2026.
    void start(DriverOptions options = {});
    /// Starts the application again at a local time such as "2026-03-03T10:00".
    void restartAt(const std::string& time);
    /// Goes off line, so that the cloud cannot undo the change, and starts again.
    void restartWith(const std::function<void(User&)>& edit);

    const Programme& programme() const;
    std::vector<int> gamesOf(int day) const;
    /// In zoo order, and so in the order of the day's slots.
    std::vector<Animal*> movingAnimals() const;
    void selectDay(int day);

    /// Taps a slot's animal and then its card.
    void launch(int slot);
    /// From the title, or from a replay, to the game-over screen.
    void finishWith(int score);
    /// One whole play, until the home screen takes touches again. No balloon is popped.
    void play(int slot, int score);
    void waitForHome();

    /// The type letters of the stored badges, oldest first.
    static std::string badgeTypes();

    std::optional<StandIns> _assets;
    std::optional<Driver> _driver;
};

}  // namespace velko
