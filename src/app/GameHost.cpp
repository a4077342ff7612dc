/*
 * Runs one game at a time over the scene. launch() finds the catalogue entry, has the registry's
 * factory build the activity with date and slot filled in, and puts it on the scene; the activity
 * then calls back through the ActivityHost methods, which pass its questions to the resources, the
 * records and the cloud. The latest launch stays in _launch and decides the date of a play, who
 * hears of its score and who takes over at its end. Ending a game only asks for the menu;
 * removeActivity() must follow before another launch can succeed.
 */
#include "app/GameHost.h"

#include <iostream>

#include "app/ResourceManager.h"
#include "app/cloud/Cloud.h"
#include "app/cloud/CloudSync.h"
#include "app/controller/SQLController.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/BaseTitle.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/display/Preload.h"
#include "engine/ui/Button.h"

namespace velko {

GameHost::GameHost(Node& scene, const AssetManager& appAssets, ActivityRegistry registry,
                   ResourceManager& resources, SQLController& records, const Cloud& cloud,
                   CloudSync& cloudSync, Action showMenu)
    : _scene(scene),
      _appAssets(appAssets),
      _registry(std::move(registry)),
      _resources(resources),
      _records(records),
      _cloud(cloud),
      _cloudSync(cloudSync),
      _showMenu(std::move(showMenu)),
      _scope(&scene) {
    addBackControl();
}

// Over a game, from its title to its game-over screen, where the activity says, above everything of the game:
// the tutorial's band has a control of its own there, and once the balloons rise the back key does nothing.
void GameHost::addBackControl() {
    // Made once and kept here; launch() puts it on the scene and removeActivity() takes it off.
    _backControl = make<Button>(_appAssets.texture("icon_back"));
    _scope.listen(*_backControl, TRIGGERED, [this] { forceStop(); });
    _scope.eachFrame([this] {
        const bool shows =
            _activity && !_activityComplete && _activity->state() != BaseActivity::State::instruction;
        _backControl->setVisible(shows);
        if (shows) _backControl->setPosition(_activity->backControlBox().origin());
    });
}

std::shared_ptr<Preload> GameHost::preloadGame(int gameNo) {
    // The host keeps only a weak reference, so a preload is shared while some holder still has it
    // and started anew once all have let go.
    if (auto running = _preload.lock(); running && _preloadedGame == gameNo) return running;
    const Catalogue::Entry* entry = _resources.catalogue().find(gameNo);
    if (!entry) return nullptr;
    AssetManager folder;
    try {
        folder.load(gameFolder(entry->gameData));
    } catch (const DataError&) {
        return nullptr;  // the launch tells of it
    }
    std::vector<std::shared_ptr<Bitmap>> pages = folder.pages();
    for (const Texture& picture : BaseTitle::appPictures(_appAssets)) pages.push_back(picture.bitmap());
    auto preload = std::make_shared<Preload>(std::move(pages));
    _preload = preload;
    _preloadedGame = gameNo;
    return preload;
}

bool GameHost::launch(Launch launch) {
    const Catalogue::Entry* entry = _resources.catalogue().find(launch.gameNo);
    if (!entry || _activity) return false;

    // Must be set before makeActivity(), which reads the slot and, through playDate(), the mode
    // and the date from it.
    _launch = std::move(launch);
    try {
        _activity = makeActivity(entry->gameData);
    } catch (const DataError& error) {
        std::clog << "velkoqz: " << entry->className << " cannot start: " << error.what() << '\n';
        // A factory may have given the engine the game's assets before it threw.
        engine().setAssets(&_appAssets);
        return false;
    }
    _activityComplete = false;
    _activity->listen(ACTIVITY_COMPLETE, [this] { onActivityComplete(); });
    _scene.addChild(_activity);
    // Added after the activity, so that it lies above it.
    _scene.addChild(_backControl);
    // Takes a share of the preload, so that the pictures outlast the card that held them. If the
    // card has already let go, lock() gives null and nothing is held.
    if (_preloadedGame == _launch.gameNo) {
        _launchPreload = _preload.lock();
        _scope.after(SCREEN_MOVE_TIME, [this] { _launchPreload.reset(); });
    }
    return true;
}

// Works on its own copy of the launch variables, so the catalogue's entry stays free of date and
// slot. A class without a factory throws as unusable game data does, and launch() handles both
// alike.
Ptr<BaseActivity> GameHost::makeActivity(GameData gameData) {
    const auto factory = _registry.find(gameData.className);
    if (factory == _registry.end()) throw DataError("its class is not in the registry");
    gameData.calendarDate = playDate();
    gameData.index = _launch.index;
    return factory->second(std::move(gameData), *this);
}

// Free play reads the clock at each call: a game opened at 23:59 and finished at 00:01 is recorded
// under the new day, while programme play keeps its workday.
std::string GameHost::playDate() const {
    return gameMode() == GameMode::challenge ? _launch.calendarDate : getDateString(today());
}

void GameHost::onActivityComplete() {
    // A second event is ignored, so the takeover runs once per launch; the flag also hides the
    // back control and silences forceStop().
    if (std::exchange(_activityComplete, true)) return;
    _launch.onComplete ? _launch.onComplete() : _showMenu();
}

void GameHost::removeActivity() {
    if (!_activity) return;
    audio().stopAll();
    // The pointer is cleared before the dispose, so whatever that sets off already finds no game
    // running.
    std::exchange(_activity, nullptr)->dispose();
    _backControl->removeFromParent();
    engine().setAssets(&_appAssets);
}

void GameHost::forceStop() {
    if (_activity && !_activityComplete) _showMenu();
}

// The road of a finished play: its record is written, the game-over screen shows it, and its score goes on.

PlayRecord GameHost::keepPlay(const GameData& game, int score, int fullscore) {
    const PlayRecord record{.email = _resources.user().email,
                            .calendarDate = playDate(),
                            .playTime = wallTime(),
                            .gameNo = game.gameNo,
                            .score = score,
                            .fullscore = fullscore,
                            .index = game.index};
    // The badges that the play earns are written in its transaction, so that none is lost without it.
    _records.together([&] {
        // The play goes in first, so that onScore can count it when it works out what was earned.
        _records.Put_GameData(record);
        if (_launch.onScore) _launch.onScore(record);
    });
    return record;
}

bool GameHost::isStored(const PlayRecord& record) const {
    return _records.isStored(record);
}

bool GameHost::keepsWhatWaits() const {
    return _records.keepsWhatWaits();
}

void GameHost::updateScore(const PlayRecord&) {
    _cloudSync.uploadGameData();
}

void GameHost::uploadBestScore(const PlayRecord& record) {
    _cloud.appUpdateScore(_resources.user(), _resources.getGameName(record.gameNo), record.score);
}

// Const for the caller, yet each call moves the player's stored turn on.
int GameHost::nextAlternative(int gameNo, int level, int count) const {
    return _resources.getGameLevel(gameNo, level, count);
}

const std::string& GameHost::language() const {
    return _resources.language();
}

bool GameHost::isSwitchedOn(SoundType type) const {
    switch (type) {
        case SoundType::effect: return _resources.soundEffectState;
        case SoundType::music: return _resources.musicState;
        case SoundType::voice: return _resources.voiceState;
    }
    return true;
}

std::filesystem::path GameHost::gameFolder(const GameData& game) const {
    return (game.storage ? _resources.storageFolder() : _resources.applicationFolder()) / game.assetPath;
}

Json GameHost::screenTexts(std::string_view set) const {
    return _resources.textSet(set);
}

const Catalogue::TitleTexts& GameHost::titleTexts() const {
    return _resources.catalogue().title;
}

const Catalogue::GraphTexts& GameHost::graphTexts() const {
    return _resources.catalogue().graph;
}

const ThemeProps& GameHost::theme() const {
    return _resources.catalogue().theme;
}

std::vector<PlayRecord> GameHost::recentPlays(int gameNo, int quantity) const {
    return _records.Get_Recent_GameScores(gameNo, quantity);
}

std::vector<PlayRecord> GameHost::highScores(int gameNo) const {
    return _records.Get_HighScores(gameNo);
}

int GameHost::bpi(int gameNo, int score) const {
    return _resources.getBPI(gameNo, score);
}

// Empty where no reference is stored, while bpi() then falls back on values from the full score.
std::optional<Reference> GameHost::reference(int gameNo) const {
    return _resources.storedReference(gameNo);
}

int GameHost::topPercent(double z) const {
    return _resources.ndTable().topPercent(z);
}

}  // namespace velko
