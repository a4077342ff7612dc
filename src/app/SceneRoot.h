#pragma once

#include <memory>
#include <string>

#include "app/GameHost.h"
#include "app/cloud/CloudSync.h"
#include "app/controller/BackgroundMusic.h"
#include "app/util/SingleInstance.h"
#include "app/view/theme/ThemeProps.h"
#include "engine/display/Node.h"

namespace velko {

class Cloud;
class Decision;
class Preload;
class ResourceManager;
class SettingsPage;
class SQLController;
class VoiceANE;

/// The root of the application's display tree, as its screens see it: what they ask of one another, the
/// dialogs, the games and the stores the root keeps. `SceneManager` is it; the screens include this, as
/// `SceneManager` includes them, and each is handed it by whoever makes it.
class SceneRoot : public Node, public SingleInstance<SceneRoot> {
public:
    // The stores, which outlive the root

    /// The catalogue, the texts, the settings and the signed-in user.
    virtual ResourceManager& resources() = 0;
    /// The records of the plays and the badges.
    virtual SQLController& records() = 0;
    virtual const Cloud& cloud() = 0;

    virtual const ThemeProps& themeProps() const = 0;
    virtual BackgroundMusic& music() = 0;
    virtual CloudSync& cloudSync() = 0;
    /// Null where there is no speech engine.
    virtual VoiceANE* voiceANE() = 0;

    // Screens

    /// Puts a screen on top of the others. All of them are hidden while an activity runs.
    virtual void showScreen(Ptr<Node> screen) = 0;
    /// The coach marks.
    virtual void showUserManualIfNeeded() = 0;
    /// The list comes back as it was left.
    virtual void showAllGames() = 0;

    // The account and the parent area

    /// Takes over from the log-in page once the user is stored: merges the account's badges, and goes home.
    virtual void onLoginComplete() = 0;
    /// Slides the stored user's home screen in, and the start pages out.
    virtual void startMainMenu() = 0;
    /// Back to the start pages. The user stays stored, so the next start signs them in again.
    virtual void logout() = 0;
    /// Builds the home screen anew from the stored user, under the screens that are open.
    virtual void resetCurriculum() = 0;
    virtual void showParentGate() = 0;
    virtual SettingsPage& showSettingPage() = 0;

    // Dialogs

    virtual void showWarning(const std::string& message, const std::string& title) = 0;
    /// The same box, in the theme's calm colour, for what has gone well.
    virtual void showNews(const std::string& message, const std::string& title) = 0;
    /// Listen to `decision` for the answer.
    virtual void showDecision(const std::string& message, const std::string& title) = 0;
    virtual Decision& decision() = 0;
    virtual void showLoading(const std::string& message = "") = 0;
    virtual void closeLoading() = 0;
    /// The page closes the view by going to an address that contains "close".
    virtual void showWebView(const std::string& url) = 0;

    // Games

    /// As `GameHost::preloadGame`.
    virtual std::shared_ptr<Preload> preloadGame(int gameNo) = 0;
    /// Returns whether the game started; if its entry, class or data is unusable, the screens stay.
    virtual bool launchActivity(Launch launch) = 0;
    /// Removes the activity, and brings the screens and the music back.
    virtual void showMenu() = 0;
    /// The music comes back, unless a game runs.
    virtual void activate() = 0;

protected:
    SceneRoot() = default;
    ~SceneRoot() override = default;
};

}  // namespace velko
