#pragma once

#include <optional>
#include <string>

#include "app/SceneRoot.h"
#include "app/speech/VoiceANE.h"
#include "app/view/base/ActivityRegistry.h"

namespace velko {

class AllGames;
class AssetManager;
class Button;
class CheckParentPage;
class HomeScene;
class Loading;
class Warning;

/// The root of the application's display tree. From the bottom up it holds the screens, the one running
/// activity, and overlays such as the dialogs. The screens and the dialogs are its own; the game's launch,
/// the records lent to it and the back control over it are its `GameHost`'s.
class SceneManager : public SceneRoot {
public:
    /// `assetManager` holds the application's assets, loaded and current, and outlives the scene root, as do
    /// the stores.
    SceneManager(const AssetManager& assetManager, ActivityRegistry registry, ResourceManager& resources,
                 SQLController& records, const Cloud& cloud);

    static SceneManager& instance() { return static_cast<SceneManager&>(SceneRoot::instance()); }

    ResourceManager& resources() override { return _resources; }
    SQLController& records() override { return _records; }
    const Cloud& cloud() override { return _cloud; }
    const AssetManager& assetManager() const { return _assetManager; }
    const ThemeProps& themeProps() const override;
    BackgroundMusic& music() override { return _music; }
    CloudSync& cloudSync() override { return _cloudSync; }
    VoiceANE* voiceANE() override { return _voiceANE ? &*_voiceANE : nullptr; }

    // Screens

    void showScreen(Ptr<Node> screen) override;
    /// Ends whatever is going on, for a user who is no longer signed in.
    void forceReset();
    /// Builds the stored user's home screen, in place of any other, and starts the music.
    Node& showHome();
    void dropHome();
    void showUserManualIfNeeded() override;
    void showAllGames() override;

    // The account and the parent area

    void onLoginComplete() override;
    void startMainMenu() override;
    void logout() override;
    void resetCurriculum() override;
    void showParentGate() override;
    SettingsPage& showSettingPage() override;
    void showAnalyzer();

    // Dialogs

    void showWarning(const std::string& message, const std::string& title) override;
    void showNews(const std::string& message, const std::string& title) override;
    void showDecision(const std::string& message, const std::string& title) override;
    Decision& decision() override { return *_decision; }
    void showLoading(const std::string& message = "") override;
    void closeLoading() override;
    void showWebView(const std::string& url) override;

    // Activities

    std::shared_ptr<Preload> preloadGame(int gameNo) override { return _host->preloadGame(gameNo); }
    bool launchActivity(Launch launch) override;
    /// Null while none runs.
    BaseActivity* activity() const { return _host->activity(); }
    /// Of the latest launch.
    GameMode gameMode() const { return _host->gameMode(); }
    void showMenu() override;

    // The application's lifecycle

    void activate() override;
    void deactivate();
    /// The back key.
    void forceStop() { _host->forceStop(); }
    /// As `GameHost::backControl`.
    const Button& backControl() const { return _host->backControl(); }

protected:
    void build() override;

private:
    void addLoadingBee();
    void hideCoveredPages();
    void showStartMenu();
    /// Says what damaged records gave back, and what could not be read yet.
    /// Tells the family of records that a damaged file kept, and of a storage folder that takes no writes
    /// now, with what to do.
    void tellOfRecords();
    std::string damagedRecords(const Json& texts) const;
    void removeActivity();

    const AssetManager& _assetManager;
    ActivityRegistry _registry;
    ResourceManager& _resources;
    SQLController& _records;
    const Cloud& _cloud;
    BackgroundMusic _music{*this};
    CloudSync _cloudSync{*this, _resources, _records, _cloud};
    std::optional<VoiceANE> _voiceANE;

    Ptr<Node> _screens;
    Ptr<HomeScene> _home;
    Ptr<AllGames> _allGames;
    Ptr<Node> _startMenu;
    Ptr<CheckParentPage> _parentGate;
    Ptr<SettingsPage> _settingsPage;
    Ptr<Node> _analyzer;
    std::optional<GameHost> _host;
    Ptr<Warning> _warning;
    Ptr<Decision> _decision;
    Ptr<Loading> _loading;
};

}  // namespace velko
