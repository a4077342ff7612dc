/*
 * Builds the application and brings it up in steps driven by the engine's frames. After a short
 * delay the asset folders are read one per frame behind a progress screen; then the scene is built
 * hidden, and shown when that screen goes. The timers and listeners hang on one scope, which the
 * destructor cancels before it takes the nodes down.
 */
#include "app/Main.h"

#include <array>

#include "app/SceneManager.h"
#include "app/view/menu/Preloader.h"
#include "engine/Engine.h"

namespace velko {
namespace {

constexpr Seconds START_DELAY = 1s;
/// How long the progress screen stays after the scene is ready.
constexpr Seconds PRELOADER_LINGER = 1s;

/// One is loaded in each frame. The first holds the progress screen's own picture.
constexpr std::array ASSET_FOLDERS{"main", "sound", "bgm", "voice", "config"};

}  // namespace

// The cloud is made before the resources that its callbacks read, so it must not call them until
// those are made.
Main::Main(Options options)
    : _cloud(
          std::move(options.hosts), [this] { return _resourceManager.savedSession(); },
          [this] { return _resourceManager.appSO()->clientId; }),
      _resourceManager(options.applicationFolder, options.storageFolder, options.language),
      _sqlController(options.storageFolder, [this] { return _resourceManager.user().email; }),
      _registry(std::move(options.registry)) {
    engine().setAssets(&_assetManager);
    _scope.after(START_DELAY, [this] {
        _resourceManager.init(_cloud);
        loadFolder(0);
    });
}

// The nodes go first, while all that they may refer to is still there.
Main::~Main() {
    _scope.cancel();
    if (_preloader) std::exchange(_preloader, nullptr)->dispose();
    if (_sceneManager) std::exchange(_sceneManager, nullptr)->dispose();
    engine().pointer().cancel();
    engine().pointer().dispatch();
    engine().destroyDropped();
    engine().setAssets(nullptr);
}

void Main::loadFolder(std::size_t index) {
    _assetManager.load(_resourceManager.applicationFolder() / ASSET_FOLDERS[index]);
    // Made only once the first folder is in. With five folders the progress then goes from 0.2 to
    // 1 in equal steps.
    if (!_preloader) _preloader = engine().stage().add<Preloader>();

    const std::size_t loaded = index + 1;
    _preloader->update(static_cast<double>(loaded) / ASSET_FOLDERS.size());
    if (loaded == ASSET_FOLDERS.size()) return showScene();
    _scope.after(FRAME_TIME, [this, loaded] { loadFolder(loaded); });
}

void Main::showScene() {
    // Moves the registry away, so this can run only once.
    _sceneManager = engine().stage().add<SceneManager>(
        {.visible = false}, _assetManager, std::move(_registry), _resourceManager, _sqlController, _cloud);
    _scope.listen(engine(), ACTIVATE, [this] { _sceneManager->activate(); });
    _scope.listen(engine(), DEACTIVATE, [this] { _sceneManager->deactivate(); });
    _scope.listen(engine(), BACK_KEY, [this] { _sceneManager->forceStop(); });
    _scope.after(PRELOADER_LINGER, [this] {
        std::exchange(_preloader, nullptr)->dispose();
        _sceneManager->setVisible(true);
    });
}

}  // namespace velko
