#pragma once

#include <filesystem>
#include <string>

#include "app/ResourceManager.h"
#include "app/cloud/Cloud.h"
#include "app/controller/SQLController.h"
#include "app/view/base/ActivityRegistry.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Node.h"

namespace velko {

class Preloader;
class SceneManager;

/// The application. Make it after the engine and destroy it before; the engine's frames do the rest.
class Main {
public:
    struct Options {
        std::filesystem::path applicationFolder;  ///< of the baked assets
        std::filesystem::path storageFolder;      ///< the caller holds its `FolderLock`
        std::string language;                     ///< the device's first preferred one, such as "ko-KR"
        Hosts hosts;
        ActivityRegistry registry;
    };

    /// Throws a `std::runtime_error` that is fit to show when a data file is missing or malformed.
    explicit Main(Options options);
    ~Main();

    /// Whether the progress screen has given way to the application's own screens.
    bool running() const { return _sceneManager && !_preloader; }

private:
    void loadFolder(std::size_t index);
    void showScene();

    Cloud _cloud;
    ResourceManager _resourceManager;
    SQLController _sqlController;
    AssetManager _assetManager;
    ActivityRegistry _registry;
    Ptr<Preloader> _preloader;
    Ptr<SceneManager> _sceneManager;
    Scope _scope;
};

}  // namespace velko
