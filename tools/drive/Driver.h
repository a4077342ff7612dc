#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/view/base/ActivityRegistry.h"
#include "drive/DriverPorts.h"
#include "drive/Network.h"
#include "drive/Sight.h"
#include "engine/Engine.h"

namespace velko {

class Main;

/// The driver could not do as it was told, or the application asked for an asset that does not exist.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tap would land on something else than what it was meant for.
class Unreachable : public DriveError {
public:
    using DriveError::DriveError;
};

/// Of the games in this build.
std::vector<std::string> gameClassNames();

/// How many nodes of a class a tree holds, shown or hidden.
template <std::derived_from<Node> T>
std::size_t countIn(const Node& root) {
    std::size_t count = dynamic_cast<const T*>(&root) ? 1 : 0;
    for (const auto& child : root.children()) count += countIn<T>(*child);
    return count;
}

/// From a text like "2026-03-02T10:00", in local time; seconds may follow.
WallTime parseLocalTime(const std::string& text);

struct DriverOptions {
    /// A class name such as "ArrowSwipe": start signed in, on that game's title screen, in free play.
    std::string game;
    /// Start signed in, with the progress screen gone. With neither, the run starts as a user's does.
    bool signedIn = false;
    std::uint64_t seed = 1;
    Size size{1280, 720};  ///< of the window, in pixels
    std::string lang = "en-US";
    WallTime now = parseLocalTime("2026-03-02T10:00");  ///< a Monday
    /// Empty for a temporary folder.
    std::filesystem::path storage;

    // In place of the build's own
    std::filesystem::path assets;
    std::optional<ActivityRegistry> registry;
    /// In place of the blank one; it must outlive the driver.
    WebView* webView = nullptr;
};

/// Runs the real application and its embedded back end on a virtual clock, and works it as a user would. Only
/// `shot` needs a display. Points are in design units. Whatever cannot be done throws a `DriveError`.
class Driver {
public:
    // The account that `signIn` uses.
    static constexpr const char* EMAIL = "player@example.org";
    static constexpr const char* PASSWORD = "play-2-learn";
    static constexpr const char* NICKNAME = "Robin";

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // The application

    /// Quits, starts again on the same storage folder, and waits until the progress screen is gone.
    void restart();
    void waitUntilRunning();
    /// Starts a game in free play, by class name, and waits until its title has slid in.
    void launch(const std::string& game);
    /// Shows a page to which no control leads, by class name; signs in first if nobody is.
    void open(const std::string& page);
    const std::filesystem::path& storage() const { return _options.storage; }

    // Time

    /// One frame, and then the requests that it sent.
    void step();
    void wait(Seconds time);
    void waitUntil(const std::function<bool()>& condition, Seconds timeout = 30s);
    void waitForText(const std::string& text, Seconds timeout = 30s);
    /// The wall clock moves on from there with the frames.
    void setNow(WallTime now);
    /// Runs around a frame's logic, in the driver's place, so that it can time the frame or look at what it
    /// left. It must run the logic it is handed, once.
    using FrameHook = std::function<void(const Action& logic)>;
    /// Keeps a frame hook in force until it goes.
    class Hooked {
    public:
        Hooked() = default;
        Hooked(Hooked&& other) noexcept;
        Hooked& operator=(Hooked&& other) noexcept;
        ~Hooked() { drop(); }
        void drop();

    private:
        friend class Driver;
        Hooked(Driver& driver, int id) : _driver(&driver), _id(id) {}
        Driver* _driver = nullptr;
        int _id = 0;
    };
    /// Hooks nest, so that any number of watchers see every frame: the newest runs outermost. One dropped
    /// during a frame still finishes that frame.
    [[nodiscard]] Hooked aroundEachFrame(FrameHook hook);
    /// How many frames have run since the start.
    std::int64_t frames() const { return _frames; }

    // Input. Each takes effect in a frame of its own.

    void down(Point point);
    void move(Point point);
    void up();
    void tap(Point point);
    /// At the centre of its bounds. Fails if something else would take the touch.
    void tap(const Node& node);
    /// On the topmost visible text that reads just so. Fails if something lies over it.
    void tap(const std::string& label);
    /// Through the points at an even speed, with the finger down from the first to the last.
    void drag(Seconds duration, const std::vector<Point>& points);
    void swipe(Point from, Direction direction);
    /// Into the input that has the focus.
    void type(const std::string& text);
    void key(Key key, bool shift = false);
    void back();
    /// Random taps, swipes and drags. They leave the application's own source of chance alone.
    void monkey(Seconds duration);

    // Looking

    /// The showing nodes of a class, in drawing order.
    template <std::derived_from<Node> T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : showingNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The topmost of them, or null.
    template <std::derived_from<Node> T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost of them that lies under `root`, or null.
    template <std::derived_from<Node> T>
    T* findIn(const Node& root) const {
        const auto found = findAll<T>();
        const auto match =
            std::find_if(found.rbegin(), found.rend(), [&](T* node) { return root.contains(*node); });
        return match == found.rend() ? nullptr : *match;
    }
    std::vector<std::string> texts() const;
    bool sees(const std::string& text) const;
    /// The names of the sounds played since this was last asked.
    std::vector<std::string> sounds() { return std::exchange(_mixer.played, {}); }
    /// What the speech engine was given since this was last asked.
    std::vector<std::string> spoken() { return std::exchange(_speech.spoken, {}); }
    /// In which the latest of those was to be spoken.
    const std::string& spokenLocale() const { return _speech.spokenLocale; }
    void shot(const std::filesystem::path& file);

    Network& network();
    BlankWebView& webView() { return _webView; }

private:
    struct Machine;

    void start();
    void quit();
    void signIn();

    void runHooked(std::size_t outermost, const Action& logic) const;

    DriverOptions _options;
    std::vector<std::pair<int, std::shared_ptr<const FrameHook>>> _hooks;
    std::vector<std::shared_ptr<const FrameHook>> _running;
    int _lastHook = 0;
    std::int64_t _frames = 0;
    RecordingMixer _mixer;
    RecordingSpeech _speech;
    PrivateDesktop _desktop;
    BlankWebView _webView;
    std::vector<std::string> _missingAssets;
    Random _monkey;
    Point _finger;
    std::unique_ptr<Machine> _machine;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Main> _main;
};

}  // namespace velko
