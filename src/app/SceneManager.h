#pragma once

#include <optional>
#include <string>

#include "app/cloud/CloudSync.h"
#include "app/controller/BackgroundMusic.h"
#include "app/model/PlayRecord.h"
#include "app/speech/VoiceANE.h"
#include "app/util/SingleInstance.h"
#include "app/view/base/ActivityHost.h"
#include "app/view/base/ActivityRegistry.h"
#include "app/view/theme/ThemeProps.h"
#include "engine/display/Node.h"

namespace velko {

class AllGames;
class AssetManager;
class Button;
class CheckParentPage;
class Decision;
class HomeScene;
class Loading;
class Preload;
class SettingsPage;
class Warning;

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

/// The root of the application's display tree. From the bottom up it holds the screens, the one running
/// activity, and overlays such as the dialogs.
class SceneManager : public Node, public ActivityHost, public SingleInstance<SceneManager> {
public:
    /// `assetManager` holds the application's assets, loaded and current, and outlives the scene root.
    SceneManager(const AssetManager& assetManager, ActivityRegistry registry);

    const AssetManager& assetManager() const { return _assetManager; }
    const ThemeProps& themeProps() const;
    BackgroundMusic& music() { return _music; }
    CloudSync& cloudSync() { return _cloudSync; }
    /// Null where there is no speech engine.
    VoiceANE* voiceANE() { return _voiceANE ? &*_voiceANE : nullptr; }

    // Screens

    /// Puts a screen on top of the others. All of them are hidden while an activity runs.
    void showScreen(Ptr<Node> screen);
    /// Ends whatever is going on, for a user who is no longer signed in.
    void forceReset();
    /// Builds the stored user's home screen, in place of any other, and starts the music.
    Node& showHome();
    void dropHome();
    /// The coach marks.
    void showUserManualIfNeeded();
    /// The list comes back as it was left.
    void showAllGames();

    // The account and the parent area

    /// Takes over from the log-in page once the user is stored: merges the account's badges, and goes home.
    void onLoginComplete();
    /// Slides the stored user's home screen in, and the start pages out.
    void startMainMenu();
    /// Back to the start pages. The user stays stored, so the next start signs them in again.
    void logout();
    /// Builds the home screen anew from the stored user, under the screens that are open.
    void resetCurriculum();
    void showParentGate();
    SettingsPage& showSettingPage();
    void showAnalyzer();

    // Dialogs

    void showWarning(const std::string& message, const std::string& title);
    /// The same box, in the theme's calm colour, for what has gone well.
    void showNews(const std::string& message, const std::string& title);
    /// Listen to `decision` for the answer.
    void showDecision(const std::string& message, const std::string& title);
    Decision& decision() { return *_decision; }
    void showLoading(const std::string& message = "");
    void closeLoading();
    /// The page closes the view by going to an address that contains "close".
    void showWebView(const std::string& url);

    // Activities

    /// Starts reading the pictures of a game whose card is on show, so that a tap on the card opens it at
    /// once. The reading stops and lets go of what it read when the last holder lets go, unless the game was
    /// launched meanwhile. Null for a game that is not in the catalogue or whose folder cannot be read.
    std::shared_ptr<Preload> preloadGame(int gameNo);
    /// Returns whether the game started; if its entry, class or data is unusable, the screens stay.
    bool launchActivity(Launch launch);
    /// Null while none runs.
    BaseActivity* activity() const { return _activity.get(); }
    /// Of the latest launch.
    GameMode gameMode() const { return _launch.mode; }
    // What the running activity is lent

    const AssetManager& appAssets() const override { return _assetManager; }
    std::filesystem::path gameFolder(const GameData& game) const override;
    Json screenTexts(std::string_view set) const override;
    const Catalogue::TitleTexts& titleTexts() const override;
    const Catalogue::GraphTexts& graphTexts() const override;
    const ThemeProps& theme() const override { return themeProps(); }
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
    /// Removes the activity, and brings the screens and the music back.
    void showMenu();

    // The application's lifecycle

    void activate();
    void deactivate();
    /// The back key.
    void forceStop();
    /// What does as the back key does, over a game but for its tutorial; not showing while the back key
    /// rests.
    const Button& backControl() const { return *_backControl; }

protected:
    void build() override;

private:
    void addLoadingBee();
    void addBackControl();
    void hideCoveredPages();
    void showStartMenu();
    /// Says what damaged records gave back, and what could not be read yet.
    void tellOfDamagedRecords();
    Ptr<BaseActivity> makeActivity(GameData gameData);
    /// The workday of a launch in programme play; today in free play.
    std::string playDate() const;
    void onActivityComplete();
    void removeActivity();

    const AssetManager& _assetManager;
    ActivityRegistry _registry;
    BackgroundMusic _music{*this};
    CloudSync _cloudSync{*this};
    std::optional<VoiceANE> _voiceANE;

    Ptr<Node> _screens;
    Ptr<HomeScene> _home;
    Ptr<AllGames> _allGames;
    Ptr<Node> _startMenu;
    Ptr<CheckParentPage> _parentGate;
    Ptr<SettingsPage> _settingsPage;
    Ptr<Node> _analyzer;
    /// Over a game, what the back key does, for a mouse or a finger: a desktop shows no back button of its
    /// own.
    Ptr<Button> _backControl;
    Ptr<Warning> _warning;
    Ptr<Decision> _decision;
    Ptr<Loading> _loading;

    Launch _launch;
    int _preloadedGame = 0;
    std::weak_ptr<Preload> _preload;
    /// Kept while the activity's first screen comes in.
    std::shared_ptr<Preload> _launchPreload;
    Ptr<BaseActivity> _activity;
    bool _activityComplete = false;
};

}  // namespace velko
