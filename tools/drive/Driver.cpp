/*
 * Runs the whole application without a user, frame by frame, in virtual time. Every input and
 * every wait comes down to `step`, which moves the clock, runs the engine inside the hooks and
 * then lets the network deliver. `Machine` holds what survives a restart, such as storage, clock
 * and back end, while the engine and `Main` are built by `start` and taken down by `quit`.
 * Failures surface as exceptions from the call that ran into them.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include "TemporaryFolder.h"
#include "activity/Registry.h"
#include "app/Main.h"
#include "app/SceneManager.h"
#include "app/util/FolderLock.h"
#include "app/view/base/BaseActivity.h"
#include "backend/Server.h"
#include "drive/HiddenPages.h"
#include "engine/ui/Button.h"
#include "host/graphics/Camera.h"
#include "host/graphics/QtGraphics.h"
#include "host/secrets/SecretFile.h"
#include "host/system/Folders.h"

namespace velko {
namespace {

constexpr double SWIPE_LENGTH = 160;
constexpr Seconds SWIPE_TIME = 0.1s;
/// Enough for the coach marks to stay away.
constexpr int MANY_PLAYS = 99;

// Rounds up, so that a wait is never too short. The small allowance absorbs floating-point error:
// three frames that divide to 3.0000000001 stay 3 and do not become 4.
int framesIn(Seconds time) {
    return static_cast<int>(std::ceil(time / FRAME_TIME - 1e-6));
}

host::PixelSize pixelsOf(Size size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

/// The point of a polyline that lies `way` units from its start.
Point along(const std::vector<Point>& points, double way) {
    // With points at 0, 100 and 150 on a line and a way of 120, the first leg uses up 100, and the
    // remaining 20 lie at 20 / 50 = 0.4 of the second. A leg of no length is never divided by, as
    // `way` is not below 0.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double leg = distance(points[i - 1], points[i]);
        if (way < leg) return lerp(points[i - 1], points[i], way / leg);
        way -= leg;
    }
    // Reached when the way is the full length or, by rounding, a little more.
    return points.back();
}

/// A wall clock that moves only with the frames. The back end reads it from its own threads.
class VirtualClock {
public:
    WallTime now() const { return _now; }
    void set(WallTime now) {
        _now = _origin = now;
        _frames = 0;
    }
    // Counts from the origin rather than adding a rounded step each time. At 60 frames a second
    // the first frames would fall on 16, 33 and 50 ms and the 60th on exactly 1000, where steps of
    // 16 would have come to 960.
    void tick() { _now = _origin + std::chrono::milliseconds(++_frames * 1000 / FRAME_RATE); }

private:
    // Atomic for the sake of the reading threads; the other two fields are touched only by `set`
    // and `tick`.
    std::atomic<WallTime> _now;
    WallTime _origin;
    std::int64_t _frames = 0;
};

}  // namespace

std::vector<std::string> gameClassNames() {
    std::vector<std::string> names;
    for (const auto& [classPath, factory] : registry())
        names.push_back(classPath.substr(classPath.rfind('.') + 1));
    // From "a.b.Chess" this leaves "Chess". A path without a dot stays whole, as `npos + 1` is 0.
    return names;
}

WallTime parseLocalTime(const std::string& text) {
    for (const char* form : {"%Y-%m-%dT%H:%M", "%Y-%m-%dT%H:%M:%S"}) {
        std::tm local{};
        // Leaves it to `mktime` to find out whether summer time applies on that date.
        local.tm_isdst = -1;
        const char* rest = strptime(text.c_str(), form, &local);
        // The whole text has to be used up. "2026-03-02T10:00:30" leaves ":30" over in the first
        // form, so it goes on to the second.
        if (rest && !*rest) return WallTime(std::chrono::seconds(std::mktime(&local)));
    }
    throw DriveError("\"" + text + "\" is not a time like 2026-03-02T10:00");
}

/// What outlasts a restart of the application.
struct Driver::Machine {
    // Takes the options by reference and fills in empty folders, so that the driver's own copy
    // names the folders really in use. `_options` therefore has to be initialized before
    // `_machine`.
    explicit Machine(DriverOptions& options) {
        if (options.storage.empty()) options.storage = temporaryStorage.emplace().path();
        if (options.assets.empty()) options.assets = host::assetFolder();
        // As the application does: a folder named on the command line that others could read is closed.
        host::makeStorageFolder(options.storage);
        lock.emplace(options.storage);
        // The server is given this clock below, so the time has to be set first.
        clock.set(options.now);
        const HostSettings settings = HostSettings::load(options.storage);
        // Hosts named in the settings are used as they are, and no back end is started in this
        // process.
        if (!settings.hosts) {
            server.emplace(backend::Options{.storage = options.storage,
                                            .catalogue = options.assets / "main/policy.xml",
                                            .adminId = settings.adminId,
                                            .adminPin = settings.adminPin,
                                            .now = [this] { return clock.now(); },
                                            .cheapHashing = true});
        }
        hosts = server ? Hosts::embedded(server->baseUrl(), options.storage) : *settings.hosts;
        network.emplace(options.lang);
    }

    // Declared first and so destroyed last, after the lock and the server that use the folder.
    std::optional<TemporaryFolder> temporaryStorage;
    std::optional<FolderLock> lock;
    host::QtGraphics graphics;
    VirtualClock clock;
    // Must stay below `clock`: members go in reverse order, and the server's threads may read the
    // clock until the server is gone.
    std::optional<backend::Server> server;
    Hosts hosts;
    std::optional<Network> network;
    std::optional<host::SecretFile> secrets;
    std::optional<host::Camera> camera;
};

// The monkey gets the inverted seed, so its touches repeat with the seed but do not follow the
// same random sequence as the engine, which gets the seed itself.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _monkey(~_options.seed), _machine(std::make_unique<Machine>(_options)) {
    start();
    // Without a game or a sign-in, no frame has run when the constructor returns, and the caller
    // sees the application from its very first one.
    if (_options.game.empty() && !_options.signedIn) return;
    signIn();
    waitUntilRunning();
    if (!_options.game.empty()) launch(_options.game);
}

Driver::~Driver() {
    quit();
}

// Builds the ports anew each time. They point into this driver and its machine, so both have to
// outlive the engine.
void Driver::start() {
    const Ports ports{.wallClock = [this] { return _machine->clock.now(); },
                      .seed = _options.seed,
                      .onMissingAsset = [this](std::string_view name) { _missingAssets.emplace_back(name); },
                      .graphics = &_machine->graphics,
                      .desktop = &_desktop,
                      .mixer = &_mixer,
                      .http = &network(),
                      .secrets = &_machine->secrets.emplace(storage(), storage() / "config"),
                      .webView = _options.webView ? _options.webView : &_webView,
                      .speech = &_speech};
    _engine = std::make_unique<Engine>(ports, host::stageSizeFor(pixelsOf(_options.size)));
    _main = std::make_unique<Main>(Main::Options{_options.assets, storage(), _options.lang, _machine->hosts,
                                                 _options.registry.value_or(registry())});
}

// `Main` goes before the engine it runs on. Requests still pending are dropped in between, so that
// none is carried over into the next start. The camera is made again by the next `shot`.
void Driver::quit() {
    _webView.close();
    _main.reset();
    network().dropPending();
    _engine.reset();
    _machine->camera.reset();
}

void Driver::restart() {
    quit();
    start();
    waitUntilRunning();
}

void Driver::waitUntilRunning() {
    waitUntil([this] { return _main->running(); });
}

// Before the first frame, so the application starts as it does for a user who signed in on an earlier day.
void Driver::signIn() {
    ResourceManager& resources = ResourceManager::getInstance();
    if (resources.hasUser()) return;
    Scope requests;
    // A failed reply changes nothing. Success is judged afterwards by `hasUser`, which is why each
    // request is followed by an exchange.
    const auto store = [&resources](const CloudReply& reply) {
        if (!reply.succeeded()) return;
        resources.appSO()->numberOfPlays = MANY_PLAYS;
        resources.storeUser(reply.user);
        resources.setSavedPassword(PASSWORD);
        resources.setSavedSession(reply.session);
    };
    Cloud::instance().appEnrollUser(requests, {EMAIL, PASSWORD, NICKNAME, resources.appSO()->clientId},
                                    store);
    network().exchange();
    // Enrolment comes first, and the same account is logged in only if that gave no user.
    // `exchange` delivers the replies without running a frame.
    if (!resources.hasUser()) Cloud::instance().appLoginUser(requests, {.email = EMAIL}, PASSWORD, store);
    network().exchange();
    if (!resources.hasUser()) throw DriveError("could not sign in");
}

void Driver::launch(const std::string& game) {
    const auto& games = ResourceManager::getInstance().catalogue().games;
    const auto entry = std::ranges::find(games, game, [](const auto& pair) { return pair.second.className; });
    if (entry == games.end()) throw DriveError("the catalogue has no game " + game);
    if (!SceneManager::instance().launchActivity({entry->first})) throw DriveError(game + " did not start");
    // The screen has to finish moving in before touches can be aimed at it; the extra frame leaves
    // a margin.
    wait(SCREEN_MOVE_TIME + FRAME_TIME);
    sounds();
}

void Driver::open(const std::string& page) {
    const auto opener = hiddenPages().find(page);
    if (opener == hiddenPages().end()) throw DriveError("there is no page " + page + " to open");
    waitUntilRunning();
    SceneManager& scene = SceneManager::instance();
    // The application is already running here, unlike in the constructor, so the scene has to be
    // told of the new user.
    if (!ResourceManager::getInstance().hasUser()) {
        signIn();
        scene.onLoginComplete();
    }
    // Pages are opened from the menu, so a running game is left first.
    if (scene.activity()) scene.showMenu();
    opener->second(scene);
    wait(SCREEN_MOVE_TIME);
}

// Empties the other handle, so that its destruction does not take the hook away from the new
// owner.
Driver::Hooked::Hooked(Hooked&& other) noexcept
    : _driver(std::exchange(other._driver, nullptr)), _id(other._id) {}

Driver::Hooked& Driver::Hooked::operator=(Hooked&& other) noexcept {
    if (this != &other) {
        // The hook held so far ends here; otherwise it would stay registered with no handle left
        // to remove it.
        drop();
        _driver = std::exchange(other._driver, nullptr);
        _id = other._id;
    }
    return *this;
}

void Driver::Hooked::drop() {
    if (!_driver) return;
    std::erase_if(_driver->_hooks, [this](const auto& hook) { return hook.first == _id; });
    _driver = nullptr;
}

Driver::Hooked Driver::aroundEachFrame(FrameHook hook) {
    // Shared, so that a hook dropped in the middle of a frame, even by itself, stays alive until
    // that frame is done.
    _hooks.emplace_back(++_lastHook, std::make_shared<const FrameHook>(std::move(hook)));
    return {*this, _lastHook};
}

// The hook added last is the outermost. With two, `_running[1]` is called with an action that
// calls `_running[0]`, whose action runs the logic. A hook that does not call its action leaves
// out everything further in.
void Driver::runHooked(std::size_t outermost, const Action& logic) const {
    if (outermost == 0) return logic();
    (*_running[outermost - 1])([&] { runHooked(outermost - 1, logic); });
}

// Each frame goes in this order: clock, hooks with the engine inside, network. The logic thus sees
// the frame's new time, and requests it makes can be dealt with in the same step.
void Driver::step() {
    _machine->clock.tick();
    ++_frames;
    // A copy of the list, because hooks may be added or dropped while they run. Such changes count
    // from the next frame.
    std::vector<std::shared_ptr<const FrameHook>> hooks;
    for (const auto& [id, hook] : _hooks) hooks.push_back(hook);
    // A hook may itself call `step`. The inner frame then uses its own list, and the outer one
    // gets its list back.
    const auto saved = std::exchange(_running, std::move(hooks));
    runHooked(_running.size(), [this] { _engine->step(); });
    _running = saved;
    network().exchange();

    std::string missing;
    // Takes the names out of the list, so that a missing asset fails one step and not all later
    // ones too.
    for (const std::string& name : std::exchange(_missingAssets, {})) missing += " " + name;
    if (!missing.empty()) throw DriveError("missing assets:" + missing);
}

void Driver::wait(Seconds time) {
    for (int frame = framesIn(time); frame > 0; --frame) step();
}

void Driver::waitUntil(const std::function<bool()>& condition, Seconds timeout) {
    // The condition is tested before the first frame and once more after the last. One that
    // already holds costs no frame, and a timeout of three frames allows up to three steps.
    for (int framesLeft = framesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft <= 0) throw DriveError("waited in vain");
        step();
    }
}

void Driver::waitForText(const std::string& text, Seconds timeout) {
    const Seconds deadline = engineTime() + timeout;
    while (!sees(text)) {
        if (engineTime() >= deadline) throw DriveError("\"" + text + "\" did not appear");
        step();
    }
}

void Driver::setNow(WallTime now) {
    _machine->clock.set(now);
}

void Driver::down(Point point) {
    // Remembers the place, since `up` is given none and releases where the finger was last.
    _engine->pointer().press(_finger = point);
    step();
}

void Driver::move(Point point) {
    _engine->pointer().move(_finger = point);
    step();
}

void Driver::up() {
    _engine->pointer().release(_finger);
    step();
}

void Driver::tap(Point point) {
    down(point);
    up();
}

void Driver::tap(const Node& node) {
    // A node that is hidden or has its centre off the stage counts as not hit, and the tap is
    // refused rather than sent to whatever is there.
    const Point center = node.stageBounds().center();
    const Node* hit =
        node.showing() && stageRect().contains(center) ? _engine->stage().hitTest(center) : nullptr;
    // An ancestor is hit where it takes the touches for its parts, as a button does.
    if (!hit || !(node.contains(*hit) || hit->contains(node))) {
        throw Unreachable("a tap at " + std::to_string(std::lround(center.x)) + " " +
                          std::to_string(std::lround(center.y)) + " would not reach the node");
    }
    tap(center);
}

void Driver::tap(const std::string& label) {
    auto matches = visibleTexts();
    std::erase_if(matches, [&label](const SeenText& seen) { return seen.text != label; });
    // Searches from the end, so of several equal texts the last one that can be reached is tapped.
    // The error tells a missing label from one that is there but cannot be touched.
    const auto target = std::find_if(matches.rbegin(), matches.rend(), isReachable);
    if (target == matches.rend()) {
        throw Unreachable("\"" + label +
                          (matches.empty() ? "\" is not on the screen" : "\" cannot be touched"));
    }
    tap(target->box.center());
}

void Driver::drag(Seconds duration, const std::vector<Point>& points) {
    if (points.size() < 2) throw DriveError("a drag needs two points");
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
    const int frames = framesIn(duration);
    down(points.front());
    // Spreads the moves evenly over the length of the line, not over its points, so the finger
    // keeps one speed across short and long legs. A duration of 10 frames gives a press, 9 moves,
    // the last move and the release: 12 steps.
    for (int frame = 1; frame < frames; ++frame) move(along(points, length * frame / frames));
    // Ends exactly on the last point, whatever rounding did on the way.
    move(points.back());
    up();
}

void Driver::swipe(Point from, Direction direction) {
    drag(SWIPE_TIME, {from, from + unitVector(direction) * SWIPE_LENGTH});
}

void Driver::type(const std::string& text) {
    if (!_engine->keyboard().focus()) throw DriveError("no input has the focus");
    _engine->keyboard().type({.committed = text});
    step();
}

void Driver::key(Key key, bool shift) {
    _engine->keyboard().press({key, shift});
    step();
}

// Over a web page, the key belongs to the page's own view.
void Driver::back() {
    if (WebView& page = *_engine->ports().webView; page.isOpen()) {
        page.close();
    } else {
        _engine->emit(BACK_KEY);
    }
    step();
}

void Driver::monkey(Seconds duration) {
    const Size stage = _engine->stageSize();
    // Anywhere but on the control that leaves the game, which random touches are not meant to try.
    const auto anywhere = [&] {
        // Looked up for each point, since the control may have come, gone or moved since the last
        // gesture.
        const Node& leave = SceneManager::instance().backControl();
        for (;;) {
            const Point point{_monkey.uniform(0, stage.width), _monkey.uniform(0, stage.height)};
            if (!leave.showing() || !leave.stageBounds().contains(point)) return point;
        }
    };
    // The time is checked between gestures, so the last one may run past the end. Of all gestures,
    // about 60 percent are taps, and swipes and three-point drags share the rest at 20 percent
    // each.
    for (const Seconds end = engineTime() + duration; engineTime() < end;) {
        if (_monkey.chance(0.6)) {
            tap(anywhere());
        } else if (_monkey.chance(0.5)) {
            const Point from = anywhere();
            swipe(from, _monkey.pick(DIRECTIONS));
        } else {
            const Seconds time(_monkey.uniform(0.1, 0.8));
            drag(time, {anywhere(), anywhere(), anywhere()});
        }
        wait(FRAME_TIME * _monkey.below(5));
    }
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const SeenText& seen : visibleTexts()) texts.push_back(seen.text);
    return texts;
}

bool Driver::sees(const std::string& text) const {
    // Compares whole texts: "Play" is not seen in "Play again".
    return std::ranges::count(texts(), text) > 0;
}

void Driver::shot(const std::filesystem::path& file) {
    // Made on first use, so a run without pictures never needs a camera.
    if (!_machine->camera) _machine->camera.emplace(pixelsOf(_options.size));
    _machine->camera->save(file);
}

Network& Driver::network() {
    return *_machine->network;
}

}  // namespace velko
