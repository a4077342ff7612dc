#include "app/SceneManager.h"

#include <algorithm>
#include <iostream>

#include "app/ResourceManager.h"
#include "app/cloud/Cloud.h"
#include "app/controller/SQLController.h"
#include "app/view/analyzer/Analyzer.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/BaseTitle.h"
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
#include "engine/audio/Audio.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"
#include "engine/display/Preload.h"
#include "engine/ports/WebView.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

using Constants::DEFAULT_WIDTH;

constexpr Seconds HAND_OVER_TIME = 0.5s;
/// How far good news's title bar is darkened from the theme's colour of its body.
constexpr double NEWS_HEADER_SHADE = 0.25;

/// Whether a page hides everything beneath it, with a picture that fills the stage and lets nothing through.
bool coversTheStage(const Node& page) {
    return page.alpha() >= 1 && std::ranges::any_of(page.children(), [](const Ptr<Node>& child) {
               const auto* picture = dynamic_cast<const Image*>(child.get());
               return picture && picture->visible() && picture->alpha() >= 1 && picture->texture().opaque() &&
                      picture->stageBounds().contains(stageRect());
           });
}

}  // namespace

SceneManager::SceneManager(const AssetManager& assetManager, ActivityRegistry registry)
    : _assetManager(assetManager), _registry(std::move(registry)) {}

void SceneManager::build() {
    if (Speech* speech = engine().ports().speech) _voiceANE.emplace(*speech).initTTS();

    addLoadingBee();
    _screens = add<Node>();
    eachFrame([this] { hideCoveredPages(); });
    addBackControl();
    _warning = make<Warning>();
    _decision = make<Decision>();
    _loading = make<Loading>();
    if (ResourceManager::getInstance().hasUser()) {
        showHome();
    } else {
        showStartMenu();
    }

    tellOfDamagedRecords();

    listen(ResourceManager::getInstance(), LOGIN_REFUSED, [this] { forceReset(); });
    _cloudSync.updateBPIData();
}

void SceneManager::tellOfDamagedRecords() {
    const storage::Database::Recovery& recovery = SQLController::instance().recovery();
    const auto keptOf = [&recovery](const char* table) {
        const auto kept = recovery.kept.find(table);
        return std::to_string(kept == recovery.kept.end() ? 0 : kept->second);
    };
    const bool kept = std::ranges::any_of(recovery.kept, [](const auto& table) { return table.second > 0; });
    if (!recovery.setAside && !kept && recovery.unread == 0) return;
    const Json texts = screenTexts("scenemanager");
    const Json& pieces = texts["recordsKept"];
    std::string message = pieces[0].text() + keptOf("TrainingTable") + pieces[1].text() +
                          keptOf("BadgeTable") + pieces[2].text();
    if (recovery.unread > 0) message += " " + texts["recordsUnread"].text();
    showNews(message, texts["recordsTitle"].text());
}

// Hidden while anything covers it, or its wings alone would keep the whole screen redrawing.
void SceneManager::addLoadingBee() {
    const auto bee = add<Clip>({.at = stageCenter(), .anchor = CENTER, .touchable = false}, "loadingbee");
    eachFrame([this, bee] { bee->setVisible(!_activity && _screens->children().empty()); });
}

// Over a game, from its title to its game-over screen, where the activity says, above everything of the game:
// the tutorial's band has a control of its own there, and once the balloons rise the back key does nothing.
void SceneManager::addBackControl() {
    _backControl = make<Button>(_assetManager.texture("icon_back"));
    listen(*_backControl, TRIGGERED, [this] { forceStop(); });
    eachFrame([this] {
        const bool shows =
            _activity && !_activityComplete && _activity->state() != BaseActivity::State::instruction;
        _backControl->setVisible(shows);
        if (shows) _backControl->setPosition(_activity->backControlBox().origin());
    });
}

// The home's animals and glows would otherwise redraw the whole screen under a page on which nothing moves.
void SceneManager::hideCoveredPages() {
    bool covered = false;
    const auto& pages = _screens->children();
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        (*page)->setVisible(!covered);
        covered = covered || coversTheStage(**page);
    }
}

const ThemeProps& SceneManager::themeProps() const {
    return ResourceManager::getInstance().catalogue().theme;
}

void SceneManager::showScreen(Ptr<Node> screen) {
    _screens->addChild(std::move(screen));
}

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
    _startMenu = _screens->add<StartMenu>();
}

void SceneManager::onLoginComplete() {
    for (const BadgeRecord& badge : ResourceManager::getInstance().user().badges) {
        SQLController::instance().Update_Badge(badge);
    }
    startMainMenu();
}

void SceneManager::startMainMenu() {
    if (const Ptr<Node> leaving = std::exchange(_startMenu, nullptr)) {
        leaving->setTouchable(false);
        leaving->tween(*leaving, HAND_OVER_TIME).to(X, -DEFAULT_WIDTH).then([&pages = *leaving] {
            pages.dispose();
        });
    }
    Node& home = showHome();
    home.tween(home, HAND_OVER_TIME).from(X, DEFAULT_WIDTH);
}

void SceneManager::logout() {
    dropHome();
    showStartMenu();
}

void SceneManager::resetCurriculum() {
    showHome().sendToBack();
}

void SceneManager::showParentGate() {
    if (!_parentGate) _parentGate = make<CheckParentPage>();
    _parentGate->update();
    showScreen(_parentGate);
}

SettingsPage& SceneManager::showSettingPage() {
    if (!_settingsPage) _settingsPage = make<SettingsPage>();
    _settingsPage->update();
    showScreen(_settingsPage);
    return *_settingsPage;
}

void SceneManager::showAnalyzer() {
    if (_analyzer) _analyzer->dispose();
    _analyzer = _screens->add<Analyzer>();
}

Node& SceneManager::showHome() {
    dropHome();
    _home = _screens->add<HomeScene>();
    _music.initBGM();
    return *_home;
}

void SceneManager::dropHome() {
    if (_home) std::exchange(_home, nullptr)->dispose();
}

void SceneManager::showUserManualIfNeeded() {
    if (_home) _home->showUserManualIfNeeded();
}

void SceneManager::showAllGames() {
    if (!_allGames) _allGames = make<AllGames>();
    showScreen(_allGames);
}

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

std::shared_ptr<Preload> SceneManager::preloadGame(int gameNo) {
    if (auto running = _preload.lock(); running && _preloadedGame == gameNo) return running;
    const Catalogue::Entry* entry = ResourceManager::getInstance().catalogue().find(gameNo);
    if (!entry) return nullptr;
    AssetManager folder;
    try {
        folder.load(gameFolder(entry->gameData));
    } catch (const DataError&) {
        return nullptr;  // the launch tells of it
    }
    std::vector<std::shared_ptr<Bitmap>> pages = folder.pages();
    for (const Texture& picture : BaseTitle::appPictures(_assetManager)) pages.push_back(picture.bitmap());
    auto preload = std::make_shared<Preload>(std::move(pages));
    _preload = preload;
    _preloadedGame = gameNo;
    return preload;
}

bool SceneManager::launchActivity(Launch launch) {
    const Catalogue::Entry* entry = ResourceManager::getInstance().catalogue().find(launch.gameNo);
    if (!entry || _activity) return false;

    _launch = std::move(launch);
    try {
        _activity = makeActivity(entry->gameData);
    } catch (const DataError& error) {
        std::clog << "velkoqz: " << entry->className << " cannot start: " << error.what() << '\n';
        engine().setAssets(&_assetManager);
        return false;
    }
    _music.stopBgm();
    _screens->setVisible(false);
    _activityComplete = false;
    _activity->listen(ACTIVITY_COMPLETE, [this] { onActivityComplete(); });
    addChild(_activity);
    addChild(_backControl);
    if (_preloadedGame == _launch.gameNo) {
        _launchPreload = _preload.lock();
        after(SCREEN_MOVE_TIME, [this] { _launchPreload.reset(); });
    }
    return true;
}

Ptr<BaseActivity> SceneManager::makeActivity(GameData gameData) {
    const auto factory = _registry.find(gameData.className);
    if (factory == _registry.end()) throw DataError("its class is not in the registry");
    gameData.calendarDate = playDate();
    gameData.index = _launch.index;
    return factory->second(std::move(gameData), *this);
}

std::string SceneManager::playDate() const {
    return gameMode() == GameMode::challenge ? _launch.calendarDate : getDateString(today());
}

// The road of a finished play: its record is written, the game-over screen shows it, and its score goes on.

PlayRecord SceneManager::keepPlay(const GameData& game, int score, int fullscore) {
    const PlayRecord record{.email = ResourceManager::getInstance().user().email,
                            .calendarDate = playDate(),
                            .playTime = wallTime(),
                            .gameNo = game.gameNo,
                            .score = score,
                            .fullscore = fullscore,
                            .index = game.index};
    // The badges that the play earns are written in its transaction, so that none is lost without it.
    SQLController::instance().together([&] {
        SQLController::instance().Put_GameData(record);
        if (_launch.onScore) _launch.onScore(record);
    });
    return record;
}

bool SceneManager::isStored(const PlayRecord& record) const {
    return SQLController::instance().isStored(record);
}

bool SceneManager::keepsWhatWaits() const {
    return SQLController::instance().keepsWhatWaits();
}

void SceneManager::updateScore(const PlayRecord&) {
    _cloudSync.uploadGameData();
}

void SceneManager::uploadBestScore(const PlayRecord& record) {
    const ResourceManager& resources = ResourceManager::getInstance();
    Cloud::instance().appUpdateScore(resources.user(), resources.getGameName(record.gameNo), record.score);
}

int SceneManager::nextAlternative(int gameNo, int level, int count) const {
    return ResourceManager::getInstance().getGameLevel(gameNo, level, count);
}

std::filesystem::path SceneManager::gameFolder(const GameData& game) const {
    const ResourceManager& resources = ResourceManager::getInstance();
    return (game.storage ? resources.storageFolder() : resources.applicationFolder()) / game.assetPath;
}

Json SceneManager::screenTexts(std::string_view set) const {
    return ResourceManager::getInstance().textSet(set);
}

const Catalogue::TitleTexts& SceneManager::titleTexts() const {
    return ResourceManager::getInstance().catalogue().title;
}

std::vector<PlayRecord> SceneManager::recentPlays(int gameNo, int quantity) const {
    return SQLController::instance().Get_Recent_GameScores(gameNo, quantity);
}

std::vector<PlayRecord> SceneManager::highScores(int gameNo) const {
    return SQLController::instance().Get_HighScores(gameNo);
}

int SceneManager::bpi(int gameNo, int score) const {
    return ResourceManager::getInstance().getBPI(gameNo, score);
}

std::optional<Reference> SceneManager::reference(int gameNo) const {
    return ResourceManager::getInstance().storedReference(gameNo);
}

int SceneManager::topPercent(double z) const {
    return ResourceManager::getInstance().ndTable().topPercent(z);
}

const Catalogue::GraphTexts& SceneManager::graphTexts() const {
    return ResourceManager::getInstance().catalogue().graph;
}

void SceneManager::onActivityComplete() {
    if (std::exchange(_activityComplete, true)) return;
    _launch.onComplete ? _launch.onComplete() : showMenu();
}

void SceneManager::removeActivity() {
    if (!_activity) return;
    audio().stopAll();
    std::exchange(_activity, nullptr)->dispose();
    _backControl->removeFromParent();
    engine().setAssets(&_assetManager);
    _screens->setVisible(true);
}

void SceneManager::showMenu() {
    removeActivity();
    _music.initBGM();
}

void SceneManager::activate() {
    if (!_activity) _music.initBGM();
}

void SceneManager::deactivate() {
    _music.stopBgm();
}

void SceneManager::forceStop() {
    if (_activity && !_activityComplete) showMenu();
}

}  // namespace velko
