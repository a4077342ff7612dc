/*
 * Moves the user between the start pages, the home screen, the games and the dialogs. `build()`
 * makes the members that the other methods use without a check (`_screens`, `_host` and the three
 * dialogs), so it has to run before any of them. Pages are children of `_screens`, while dialogs
 * are added to the root itself and so lie above every page. Launching a game hides `_screens` as a
 * whole and stops the music, and `showMenu()` undoes both. Some pages are kept and shown again,
 * others are disposed of and built anew each time.
 */
#include "app/SceneManager.h"

#include "app/util/Files.h"

#include <algorithm>

#include "app/ResourceManager.h"
#include "app/cloud/Cloud.h"
#include "app/controller/SQLController.h"
#include "app/view/analyzer/Analyzer.h"
#include "app/view/menu/AllGames.h"
#include "app/view/menu/Decision.h"
#include "app/view/menu/HomeScene.h"
#include "app/view/menu/Loading.h"
#include "app/view/menu/Warning.h"
#include "app/view/setting/CheckParentPage.h"
#include "app/view/setting/SettingsPage.h"
#include "app/view/setting/StartMenu.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"
#include "engine/ports/WebView.h"

namespace velko {
namespace {

using Constants::DEFAULT_WIDTH;

constexpr Seconds HAND_OVER_TIME = 0.5s;
/// How far good news's title bar is darkened from the theme's colour of its body.
constexpr double NEWS_HEADER_SHADE = 0.25;

/// Whether a page hides everything beneath it, with a picture that fills the stage and lets nothing through.
bool coversTheStage(const Node& page) {
    // Only a direct child of the page counts. Its bounds are taken on the stage, so a picture
    // exactly as wide as the stage does not count while its page is still sliding in, and what
    // lies beneath stays visible until the slide ends.
    return page.alpha() >= 1 && std::ranges::any_of(page.children(), [](const Ptr<Node>& child) {
               const auto* picture = dynamic_cast<const Image*>(child.get());
               return picture && picture->visible() && picture->alpha() >= 1 && picture->texture().opaque() &&
                      picture->stageBounds().contains(stageRect());
           });
}

}  // namespace

// The registry is held here only until `build()` moves it into the host.
SceneManager::SceneManager(const AssetManager& assetManager, ActivityRegistry registry,
                           ResourceManager& resources, SQLController& records, const Cloud& cloud)
    : _assetManager(assetManager),
      _registry(std::move(registry)),
      _resources(resources),
      _records(records),
      _cloud(cloud) {}

void SceneManager::build() {
    // Without a speech port `_voiceANE` stays empty, and `voiceANE()` returns null.
    if (Speech* speech = engine().ports().speech) _voiceANE.emplace(*speech).initTTS();

    // Added before `_screens`, so that it lies beneath the pages.
    addLoadingBee();
    _screens = add<Node>();
    eachFrame([this] { hideCoveredPages(); });
    _host.emplace(*this, _assetManager, std::move(_registry), _resources, _records, _cloud, _cloudSync,
                  [this] { showMenu(); });
    _warning = make<Warning>(_resources.catalogue().alert);
    _decision = make<Decision>(_resources.catalogue().alert);
    _loading = make<Loading>();
    // A stored user goes straight home without waiting for the cloud. Should the cloud refuse them
    // later, `LOGIN_REFUSED` leads back to the start pages.
    if (_resources.hasUser()) {
        showHome();
    } else {
        showStartMenu();
    }

    tellOfRecords();

    // `forceReset()` uses the host, the dialogs and `_screens`, so the listener is added only once
    // all of them exist.
    listen(_resources, LOGIN_REFUSED, [this] { forceReset(); });
    _cloudSync.updateBPIData();
}

void SceneManager::tellOfRecords() {
    const Json texts = _resources.textSet("scenemanager");
    std::string message = damagedRecords(texts);
    const NoWrites noWrites = whyNoWrites(_resources.storageFolder());
    if (noWrites != NoWrites::none) {
        const Json& why = texts["storage"];
        // The list has no text for `none`, so a reason with the value 1 takes entry 0. The storage
        // problem comes first, with any news of damaged records on the next line.
        message =
            why[static_cast<std::size_t>(noWrites) - 1].text() + (message.empty() ? "" : "\n" + message);
    }
    if (!message.empty()) showNews(message, texts["recordsTitle"].text());
}

// Empty when there is nothing to tell, which `tellOfRecords()` relies on to show no box.
std::string SceneManager::damagedRecords(const Json& texts) const {
    const storage::Database::Recovery& recovery = _records.recovery();
    const auto keptOf = [&recovery](const char* table) {
        const auto kept = recovery.kept.find(table);
        return std::to_string(kept == recovery.kept.end() ? 0 : kept->second);
    };
    // A table listed with a count of 0 does not count as kept.
    const bool kept = std::ranges::any_of(recovery.kept, [](const auto& table) { return table.second > 0; });
    std::string older = recovery.logSetAside ? texts["recordsOlderLog"].text() : "";
    if (!recovery.setAside && !kept && recovery.unread == 0) return older;
    const Json& pieces = texts["recordsKept"];
    // The counts go between three pieces of text. With 12 rows kept of TrainingTable and no entry
    // for BadgeTable, the message is piece 0, "12", piece 1, "0", piece 2.
    std::string message = pieces[0].text() + keptOf("TrainingTable") + pieces[1].text() +
                          keptOf("BadgeTable") + pieces[2].text();
    if (recovery.unread > 0) message += " " + texts["recordsUnread"].text();
    return older.empty() ? message : older + " " + message;
}

// Hidden while anything covers it, or its wings alone would keep the whole screen redrawing.
void SceneManager::addLoadingBee() {
    const auto bee = add<Clip>({.at = stageCenter(), .anchor = CENTER, .touchable = false}, "loadingbee");
    eachFrame([this, bee] { bee->setVisible(!activity() && _screens->children().empty()); });
}

// The home's animals and glows would otherwise redraw the whole screen under a page on which nothing moves.
void SceneManager::hideCoveredPages() {
    bool covered = false;
    const auto& pages = _screens->children();
    // Goes from the top page down. Each page is set before it is tested itself, so the covering
    // page stays visible: with home, list and settings open and only the list covering, settings
    // and list show and home is hidden. As this runs each frame, home returns once the list is
    // gone.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        (*page)->setVisible(!covered);
        covered = covered || coversTheStage(**page);
    }
}

const ThemeProps& SceneManager::themeProps() const {
    return _resources.catalogue().theme;
}

void SceneManager::showScreen(Ptr<Node> screen) {
    _screens->addChild(std::move(screen));
}

// The order matters: `logout()` comes last because it adds the start menu to `_screens`, and
// `removeChildren()` would take that out again. `_home` still points to the removed home until
// `logout()` disposes of it.
void SceneManager::forceReset() {
    removeActivity();
    if (WebView* webView = engine().ports().webView) webView->close();
    _decision->removeFromParent();
    closeLoading();
    _screens->removeChildren();
    // It would come back with whichever of its pages was open.
    _settingsPage = nullptr;
    logout();
}

void SceneManager::showStartMenu() {
    _startMenu = _screens->add<StartMenu>(*this);
}

// The badges are merged first, so that the home screen is built when the records already hold
// them.
void SceneManager::onLoginComplete() {
    for (const BadgeRecord& badge : _resources.user().badges) {
        _records.Update_Badge(badge);
    }
    startMainMenu();
}

void SceneManager::startMainMenu() {
    // Emptying the member means that a second call finds no start pages and only builds the home.
    // The leaving pages take no touches during the slide, and are disposed of at its end.
    if (const Ptr<Node> leaving = std::exchange(_startMenu, nullptr)) {
        leaving->setTouchable(false);
        leaving->tween(*leaving, HAND_OVER_TIME).to(X, -DEFAULT_WIDTH).then([&pages = *leaving] {
            pages.dispose();
        });
    }
    Node& home = showHome();
    // Both slides cover one stage width in the same time, so the two screens move as one strip.
    home.tween(home, HAND_OVER_TIME).from(X, DEFAULT_WIDTH);
}

void SceneManager::logout() {
    dropHome();
    showStartMenu();
}

void SceneManager::resetCurriculum() {
    // `showHome()` adds the new home on top, so it has to be moved beneath the open pages.
    showHome().sendToBack();
}

void SceneManager::showParentGate() {
    if (!_parentGate) _parentGate = make<CheckParentPage>(*this);
    // The page is made once and reused, so it is brought up to date at each showing.
    _parentGate->update();
    showScreen(_parentGate);
}

SettingsPage& SceneManager::showSettingPage() {
    if (!_settingsPage) _settingsPage = make<SettingsPage>(*this);
    _settingsPage->update();
    showScreen(_settingsPage);
    return *_settingsPage;
}

void SceneManager::showAnalyzer() {
    if (_analyzer) _analyzer->dispose();
    _analyzer = _screens->add<Analyzer>(*this);
}

// The old home goes first, so there are never two. Use the returned reference at once: the next
// `dropHome()` disposes of the node behind it.
Node& SceneManager::showHome() {
    dropHome();
    _home = _screens->add<HomeScene>(*this);
    _music.initBGM();
    return *_home;
}

void SceneManager::dropHome() {
    // The member is emptied before `dispose()` runs, so code reached from there already finds no
    // home.
    if (_home) std::exchange(_home, nullptr)->dispose();
}

void SceneManager::showUserManualIfNeeded() {
    if (_home) _home->showUserManualIfNeeded();
}

void SceneManager::showAllGames() {
    if (!_allGames) _allGames = make<AllGames>(*this);
    showScreen(_allGames);
}

// Warnings and news share one box, so a later message replaces an earlier one.
void SceneManager::showWarning(const std::string& message, const std::string& title) {
    _warning->update(message, title);
    addChild(_warning);
}

void SceneManager::showNews(const std::string& message, const std::string& title) {
    const Color calm = themeProps().mainColor;
    _warning->update(message, title, {.header = mix(calm, BLACK, NEWS_HEADER_SHADE), .body = calm});
    addChild(_warning);
}

void SceneManager::showDecision(const std::string& message, const std::string& title) {
    _decision->update(message, title);
    addChild(_decision);
}

void SceneManager::showLoading(const std::string& message) {
    _loading->update(message);
    addChild(_loading);
}

void SceneManager::closeLoading() {
    _loading->removeFromParent();
}

void SceneManager::showWebView(const std::string& url) {
    WebView& webView = *engine().ports().webView;
    // The address opened here never counts: an e-mail or a password in it may well contain the word.
    webView.open(url, [&webView, url](const std::string& next) {
        if (next == url || next.find("close") == next.npos) return true;
        webView.close();
        return false;
    });
}

bool SceneManager::launchActivity(Launch launch) {
    // A failed launch returns before the music or the screens are touched.
    if (!_host->launch(std::move(launch))) return false;
    _music.stopBgm();
    _screens->setVisible(false);
    return true;
}

void SceneManager::removeActivity() {
    // With no game running this does nothing, so `forceReset()` can call it at any time.
    if (!activity()) return;
    _host->removeActivity();
    _screens->setVisible(true);
}

void SceneManager::showMenu() {
    removeActivity();
    _music.initBGM();
}

void SceneManager::activate() {
    // During a game the music stays off, as `launchActivity()` left it; `showMenu()` starts it
    // again.
    if (!activity()) _music.initBGM();
}

void SceneManager::deactivate() {
    _music.stopBgm();
}

}  // namespace velko
