#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

class QLocalServer;

namespace velko::host {

/// Where a second start of the application, on the same storage folder, finds the copy that already runs
/// there, so that it can bring that copy's window to the front instead. Only the holder of the folder's lock
/// opens it. Needs a `QtRuntime`.
class FrontDoor {
public:
    /// Listens for as long as it lives; `onCall` runs on the event loop. Where the desktop offers no place
    /// for the door it stays shut, and the application runs on without it.
    FrontDoor(const std::filesystem::path& storage, std::function<void()> onCall);
    FrontDoor(const FrontDoor&) = delete;
    FrontDoor& operator=(const FrontDoor&) = delete;
    ~FrontDoor();

    bool isOpen() const;

private:
    std::unique_ptr<QLocalServer> _server;
    std::function<void()> _onCall;
};

/// Asks the copy that runs on the folder to show itself. Whether it answered within the time.
bool callFirstCopy(const std::filesystem::path& storage,
                   std::chrono::milliseconds patience = std::chrono::seconds(2));

}  // namespace velko::host
