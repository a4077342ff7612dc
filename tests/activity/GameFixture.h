#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "activity/Pictures.h"
#include "app/SceneManager.h"
#include "app/controller/SQLController.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/BaseTitle.h"
#include "drive/ScriptedPlayer.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {

/// The scores stored for the running game, newest first.
inline std::vector<int> recordedScores(int gameNo = runningActivity().gameData().gameNo) {
    std::vector<int> scores;
    for (const PlayRecord& record : SQLController::instance().Get_Recent_GameScores(gameNo, FOREVER)) {
        scores.push_back(record.score);
    }
    return scores;
}

/// Starts a play of the game by its scripted player at each design height in turn, and hands `check` the
/// driver, the game and the height.
template <class G>
void inPlayAtEachHeight(const std::string& name, const std::function<void(Driver&, G&, double)>& check) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = name, .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        check(driver, dynamic_cast<G&>(runningActivity().game()), height);
    }
}

/// Opens the game's title at each design height in turn, and hands `check` the driver and the height.
inline void inTitleAtEachHeight(const std::string& name, const std::function<void(Driver&, double)>& check) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = name, .size = {1280, height}});
        check(driver, height);
    }
}

/// Takes the game's tutorial to `scene` by its scripted player at each design height in turn, and hands
/// `check` the driver, the tutorial and the height.
inline void inTutorialAtEachHeight(
    const std::string& name, int scene,
    const std::function<void(Driver&, const BaseInstruction&, double)>& check) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = name, .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->takeTutorial(scene);
        check(driver, *driver.find<BaseInstruction>(), height);
    }
}

/// The pieces of a kind that the title's picture holds, of the screen that the driver shows.
template <class Piece>
std::vector<Piece*> titlePieces(Driver& driver) {
    const Node& picture = driver.find<BaseTitle>()->picture();
    std::vector<Piece*> pieces = driver.findAll<Piece>();
    std::erase_if(pieces, [&picture](const Node* node) { return !picture.contains(*node); });
    return pieces;
}

/// Where the title's picture shows the drawing `name`: its box on the stage, once for each time it is shown.
inline std::vector<Rect> titleDrawings(Driver& driver, std::string_view name) {
    std::vector<Rect> boxes;
    for (const Image* image : picturesIn(driver, driver.find<BaseTitle>()->picture(), name))
        boxes.push_back(image->boundsIn(engine().stage()));
    return boxes;
}

/// That the title's picture shows, at each design height, the drawing made for it once, whole below the top
/// of the screen with its foot on `foot(height)`: a scene drawn for a tall screen and for a short one.
inline void expectTheTitleDrawingFor(const std::string& name, const std::map<double, std::string>& drawings,
                                     const std::function<double(double)>& foot) {
    for (const auto& [height, drawing] : drawings) {
        SCOPED_TRACE(height);
        Driver driver({.game = name, .size = {1280, height}});
        const std::vector<Rect> boxes = titleDrawings(driver, drawing);
        ASSERT_EQ(std::ssize(boxes), 1) << drawing;
        EXPECT_GE(boxes[0].y, 0) << drawing;
        EXPECT_NEAR(boxes[0].bottom(), foot(height), 1e-6) << drawing;
    }
}

/// That the first tutorial scene's demo stands at `scale` with its corner at `corner(height)`, at each design
/// height in turn.
inline void expectTheDemoPlaced(const std::string& name, double scale,
                                const std::function<Point(double)>& corner) {
    inTutorialAtEachHeight(name, 1, [&](Driver&, const BaseInstruction& tutorial, double height) {
        const Node& demo = tutorial.demo();
        EXPECT_DOUBLE_EQ(demo.scaleX(), scale);
        EXPECT_DOUBLE_EQ(demo.scaleY(), scale);
        EXPECT_NEAR(demo.x(), corner(height).x, 1e-6);
        EXPECT_NEAR(demo.y(), corner(height).y, 1e-6);
    });
}

/// What the dashboard reads after each frame, from the watch's start, beside the play's own level: for timing
/// what it shows against the moments of the play.
class DashboardWatch {
public:
    explicit DashboardWatch(Driver& driver) : _driver(driver), _start(engineTime()) {
        _hooked = _driver.aroundEachFrame([this](const Action& logic) {
            logic();
            const BaseActivity* activity = SceneManager::instance().activity();
            _readings.push_back({engineTime() - _start, reading(), activity ? activity->level() : 0});
        });
    }
    DashboardWatch(const DashboardWatch&) = delete;
    DashboardWatch& operator=(const DashboardWatch&) = delete;

    /// Its boxes' texts now, or none while it is hidden.
    std::vector<std::string> reading() const {
        std::vector<std::string> texts;
        if (const auto* dashboard = _driver.find<BaseDashBoard>()) {
            for (const auto& child : dashboard->children()) {
                if (const auto* text = dynamic_cast<const Text*>(child.get())) texts.push_back(text->text());
            }
        }
        return texts;
    }
    /// How long after the start a box first read the text, if it ever did.
    std::optional<Seconds> firstShows(const std::string& text) const {
        for (const auto& [time, texts, level] : _readings) {
            if (std::ranges::find(texts, text) != texts.end()) return time;
        }
        return std::nullopt;
    }
    /// How long after the start the play itself first stood at the level.
    std::optional<Seconds> levelReached(int level) const {
        for (const auto& reading : _readings) {
            if (reading.level == level) return reading.time;
        }
        return std::nullopt;
    }
    /// Every text that a box whose text begins with `label` read, in the order they came.
    std::vector<std::string> readsOf(const std::string& label) const {
        std::vector<std::string> seen;
        for (const auto& [time, texts, level] : _readings) {
            for (const std::string& text : texts) {
                if (text.starts_with(label) && (seen.empty() || seen.back() != text)) seen.push_back(text);
            }
        }
        return seen;
    }

private:
    struct Reading {
        Seconds time;
        std::vector<std::string> texts;
        int level;
    };

    Driver& _driver;
    Seconds _start;
    std::vector<Reading> _readings;
    Driver::Hooked _hooked;
};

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
