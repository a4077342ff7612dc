// The entry point: the one place where the application meets the machine and the embedded back end.

#include <iostream>
#include <optional>
#include <random>

#include "activity/Registry.h"
#include "app/Main.h"
#include "app/util/FolderLock.h"
#include "backend/Server.h"
#include "engine/Engine.h"
#include "host/graphics/QtGraphics.h"
#include "host/net/HttpClient.h"
#include "host/secrets/Keychain.h"
#include "host/sound/SdlMixer.h"
#include "host/speech/SystemSpeech.h"
#include "host/system/DesktopSession.h"
#include "host/system/Folders.h"
#include "host/system/FrontDoor.h"
#include "host/system/Language.h"
#include "host/system/Memory.h"
#include "host/system/Options.h"
#include "host/system/QuitOnSignal.h"
#include "host/web/Browser.h"
#include "host/window/Window.h"

namespace velko {
namespace {

namespace fs = std::filesystem;

constexpr int EXIT_BAD_USAGE = 2;

// Rounds down rather than toward zero, so 1234.9 ms after the epoch gives 1234, and a time before
// the epoch goes to the earlier millisecond.
WallTime systemTime() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

/// The engine's ports on this machine.
class Machine {
public:
    Machine(host::Window& window, const fs::path& storage, const std::string& language)
        : _window(window), _http(language), _secrets(storage), _browser(window.qtWindow(), language) {}

    // The pointers lead into this object, so it must outlive whatever uses the result and stay
    // where it is. Each call draws a new seed, and speech is null where SystemSpeech reports that
    // it is not present.
    Ports ports() {
        return {.wallClock = systemTime,
                .seed = std::random_device()(),
                .graphics = &_graphics,
                .desktop = &_window,
                .mixer = &_mixer,
                .http = &_http,
                .secrets = &_secrets,
                .webView = &_browser,
                .speech = host::SystemSpeech::isPresent() ? &_speech : nullptr};
    }

private:
    host::Window& _window;
    host::QtGraphics _graphics;
    host::SdlMixer _mixer;
    host::HttpClient _http;
    host::Keychain _secrets;
    host::Browser _browser;
    host::SystemSpeech _speech;
};

/// Null where the settings name a cloud.
std::unique_ptr<backend::Server> startBackend(const HostSettings& settings, const fs::path& storage) {
    if (settings.hosts) return nullptr;
    return std::make_unique<backend::Server>(
        backend::Options{.storage = storage,
                         .catalogue = host::assetFolder() / "main/policy.xml",
                         .adminId = settings.adminId,
                         .adminPin = settings.adminPin});
}

// The locals are destroyed in reverse order, which the steps rely on: the engine goes before the
// machine that its ports point into, the machine before the window it refers to, and the folder's
// lock only after the back end.
int run(const host::Options& options) {
    const fs::path storage = options.storage.empty() ? host::defaultStorageFolder() : options.storage;
    host::makeStorageFolder(storage);
    // Before the back end, whose start rewrites files in the folder.
    std::optional<FolderLock> lock;
    // The lock is taken inside the try but declared outside it, so a folder in use is caught here,
    // while a lock that was taken is held until run returns.
    try {
        lock.emplace(storage);
    } catch (const FolderInUse& inUse) {
        // Where the call to the first copy succeeds, this one ends with success, having opened no
        // window and started no back end; otherwise the exception goes on out of run.
        if (!host::callFirstCopy(storage)) throw;
        std::cout << "velkoqz: " << inUse.what() << ", and its window is shown\n";
        return EXIT_SUCCESS;
    }
    const HostSettings settings = HostSettings::load(storage);
    host::Window window({.title = "velkoQz", .size = options.windowSize, .fullscreen = options.fullScreen});
    // The callback keeps a reference to the window, so the window is made first and is destroyed
    // after the front door.
    const host::FrontDoor frontDoor(storage, [&window] { window.bringToFront(); });
    host::joinDesktopSession();
    const std::string language = host::deviceLanguage();
    const auto server = startBackend(settings, storage);

    Machine machine(window, storage, language);
    const Engine engine(machine.ports(), window.stageSize());
    // The server is null exactly where settings.hosts has a value, so the hosts are read from the
    // settings only when they are there.
    const Main application({.applicationFolder = host::assetFolder(),
                            .storageFolder = storage,
                            .language = language,
                            .hosts = server ? Hosts::embedded(server->baseUrl(), storage) : *settings.hosts,
                            .registry = registry()});
    const host::QuitOnSignal quitOnSignal;
    return window.run();
}

int fail(const std::exception& error, int exitCode) {
    std::cerr << "velkoqz: " << error.what() << '\n';
    return exitCode;
}

}  // namespace
}  // namespace velko

int main(int argc, char** argv) {
    using velko::host::Options;
    velko::host::returnLargeBlocks();
    velko::host::failWritesWithErrors();
    try {
        const Options options = Options::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (!options.help) return velko::run(options);
        std::cout << Options::USAGE;
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        // This handler has to stand before the one for std::exception, a base class of
        // std::invalid_argument, which would otherwise take the error and exit with EXIT_FAILURE
        // instead of 2.
        return velko::fail(error, velko::EXIT_BAD_USAGE);
    } catch (const std::exception& error) {
        const int exitCode = velko::fail(error, EXIT_FAILURE);
        velko::host::notifyFailureToStart(error.what());
        return exitCode;
    }
}
