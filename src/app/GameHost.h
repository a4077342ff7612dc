#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/view/base/ActivityHost.h"
#include "app/view/base/ActivityRegistry.h"
#include "engine/Scope.h"
#include "engine/display/Node.h"

namespace velko {

class Button;
class Cloud;
class CloudSync;
class Preload;
class ResourceManager;
class SQLController;

enum class GameMode {
    challenge,  ///< programme play, from the home screen
    allGames,   ///< free play, from the all-games list
};

/// A request to start a game. The number alone asks for free play.
struct Launch {
    int gameNo = 0;
    GameMode mode = GameMode::allGames;
    /// Of programme play: the workday as "YYYYMMDD", and the game's slot in it.
    std::string calendarDate;
    int index = -1;
    /// Told of each finished play as it is written, so that what it earns is written in the same transaction.
    std::function<void(const PlayRecord&)> onScore;
    /// Takes over when Home is pressed, and calls `showMenu` in its own time. Meanwhile the back key rests.
    Action onComplete;
};

/// The host of the one running game: it launches the game over the scene, lends it the application's texts
/// and the player's records through `ActivityHost`, keeps the back control over it, and takes it away. It
/// reaches the stores only through the references it is given, and knows nothing of the screens.
class GameHost final : public ActivityHost {
public:
    /// The games go on top of `scene`, which outlives the host, as do the stores. `showMenu` takes the game
    /// away and brings the screens back: the host calls it where Home is pressed and the launch has no
    /// `onComplete`, and for the back control.
    GameHost(Node& scene, const AssetManager& appAssets, ActivityRegistry registry,
             ResourceManager& resources, SQLController& records, const Cloud& cloud, CloudSync& cloudSync,
             Action showMenu);

    /// Starts reading the pictures of a game whose card is on show, so that a tap on the card opens it at
    /// once. The reading stops and lets go of what it read when the last holder lets go, unless the game was
    /// launched meanwhile. Null for a game that is not in the catalogue or whose folder cannot be read.
    std::shared_ptr<Preload> preloadGame(int gameNo);
    /// Returns whether the game started; if its entry, class or data is unusable, or a game runs, nothing
    /// changes.
    bool launch(Launch launch);
    /// Null while none runs.
    BaseActivity* activity() const { return _activity.get(); }
    /// Of the latest launch.
    GameMode gameMode() const { return _launch.mode; }
    /// Stops the game's sounds and disposes of it, and gives the engine the application's assets back.
    void removeActivity();
    /// The back key: the game goes, unless Home has been pressed.
    void forceStop();
    /// What does as the back key does, over a game but for its tutorial; not showing while the back key
    /// rests.
    const Button& backControl() const { return *_backControl; }

    // What the running activity is lent

    const AssetManager& appAssets() const override { return _appAssets; }
    std::filesystem::path gameFolder(const GameData& game) const override;
    Json screenTexts(std::string_view set) const override;
    const Catalogue::TitleTexts& titleTexts() const override;
    const Catalogue::GraphTexts& graphTexts() const override;
    const ThemeProps& theme() const override;
    const std::string& language() const override;
    bool isSwitchedOn(SoundType type) const override;
    std::vector<PlayRecord> recentPlays(int gameNo, int quantity) const override;
    std::vector<PlayRecord> highScores(int gameNo) const override;
    int bpi(int gameNo, int score) const override;
    std::optional<Reference> reference(int gameNo) const override;
    int topPercent(double z) const override;
    PlayRecord keepPlay(const GameData& game, int score, int fullscore) override;
    bool isStored(const PlayRecord& record) const override;
    bool keepsWhatWaits() const override;
    /// In programme play the home screen takes the score; the unsent records go to the cloud in any play.
    void updateScore(const PlayRecord& record) override;
    void uploadBestScore(const PlayRecord& record) override;
    int nextAlternative(int gameNo, int level, int count) const override;

private:
    void addBackControl();
    Ptr<BaseActivity> makeActivity(GameData gameData);
    /// The workday of a launch in programme play; today in free play.
    std::string playDate() const;
    void onActivityComplete();

    Node& _scene;
    const AssetManager& _appAssets;
    ActivityRegistry _registry;
    ResourceManager& _resources;
    SQLController& _records;
    const Cloud& _cloud;
    CloudSync& _cloudSync;
    Action _showMenu;
    Scope _scope;

    /// Over a game, what the back key does, for a mouse or a finger: a desktop shows no back button of its
    /// own.
    Ptr<Button> _backControl;
    Launch _launch;
    int _preloadedGame = 0;
    std::weak_ptr<Preload> _preload;
    /// Kept while the activity's first screen comes in.
    std::shared_ptr<Preload> _launchPreload;
    Ptr<BaseActivity> _activity;
    bool _activityComplete = false;
};

}  // namespace velko
