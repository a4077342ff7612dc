/*
 * Runs the fruit box. A shuffled queue feeds one hanging fruit at a time, touches slide it
 * sideways, and letting go gives it a body in the physics world. While play runs, each frame steps
 * the world, merges at most one touching pair and then checks the deadline, which starts or
 * cancels the watch that can end the play. Delayed steps go through `_play`, so clearing the game
 * can cancel them. `prepare` has to come before `init`, because it sets the stage whose queue
 * `init` fills.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"

namespace velko::darud {
namespace {

/// Rings as a merge makes the largest fruit.
constexpr std::string_view SOUND_ACCENT = "sound_accent";
constexpr double GRAVITY = 900;
constexpr Seconds NEXT_FRUIT_TIME = 1s;
constexpr Seconds BLINK_SHOWN = 1s;
constexpr Seconds BLINK_HIDDEN = 0.3s;
constexpr Color WARNING_COLOR = 0xFF0000;
constexpr double WARNING_HEIGHT = 8;

/// By stage: the types dropped, and how many of each.
struct StageQueue {
    std::vector<int> types;
    std::vector<int> quantities;
};
const std::array<StageQueue, Game::NUM_LEVELS> STAGES{{
    {{1, 2}, {12, 4}},
    {{1, 2, 3}, {12, 6, 1}},
    {{1, 2, 3, 4}, {18, 12, 3, 1}},
}};

}  // namespace

// Stage 2, for example, gives twelve 1s, six 2s and one 3, nineteen fruits in all. A stage outside
// 1 to 3 makes `at` throw.
std::vector<int> Game::stageTypes(int stage) {
    const StageQueue& queue = STAGES.at(stage - 1);
    std::vector<int> types;
    for (std::size_t i = 0; i < queue.types.size(); ++i)
        types.insert(types.end(), queue.quantities[i], queue.types[i]);
    return types;
}

void Game::build() {
    addTouchCatcher(*this);
    // The orchard's lamps and the evening light glow through the veil over the backdrop. The tutorial's box
    // is smaller than the orchard, so the tutorial lays them behind it, where they meet the backdrop.
    if (!isInstruction()) {
        add<Image>({.at = {0, stageRect().height}, .anchor = BOTTOM_LEFT, .touchable = false}, LIGHTS);
    }
    // The band is centred on the line: with the deadline at 64 it runs from 60 to 68.
    _warning = add<Quad>({.at = {0, DEADLINE - WARNING_HEIGHT / 2}, .visible = false},
                         Size{stageRect().width, WARNING_HEIGHT}, WARNING_COLOR);
    // The player drops fruit by touching anywhere: the fruit and the box's walls take no touches of their
    // own.
    _fruitLayer = add<Node>({.touchable = false});
    buildWalls();
    listen(TOUCH_BEGAN, [this](const Touch& touch) { beginTouch(touch); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { moveTouch(touch); });
    listen(TOUCH_ENDED, [this] { release(); });
    eachFrame([this] { stepWorld(); });
}

void Game::buildWalls() {
    const Rect stage = stageRect();
    const auto side = [&](double x) {
        const auto wall = add<Image>({.at = {x, 0}, .touchable = false}, "frame_texture");
        wall->nineSlice({WALL_THICKNESS, stage.height}, {.top = 4, .bottom = 4});
    };
    side(0);
    side(stage.width - WALL_THICKNESS);
    const auto floor =
        add<Image>({.at = {0, stage.height - WALL_THICKNESS}, .touchable = false}, "frame_texture2");
    floor->nineSlice({stage.width, WALL_THICKNESS}, {.left = 4, .right = 4});
}

// The walls share one fixed body, which lets `markPair` rule them out by kind. There is no lid, so
// a pile can rise past the deadline.
physics::World Game::emptyBox() {
    physics::World world({.gravity = {0, GRAVITY}});
    const Rect field = stageRect();
    const auto walls = world.add(physics::BodyKind::fixed);
    walls->addBox({0, 0, WALL_THICKNESS, field.height});
    walls->addBox({field.width - WALL_THICKNESS, 0, WALL_THICKNESS, field.height});
    walls->addBox({0, field.height - WALL_THICKNESS, field.width, WALL_THICKNESS});
    return world;
}

void Game::prepare(int stage) {
    clearGame();
    _stage = stage;
    _world = emptyBox();
    _world.onPreSolve([this](const physics::Body& a, const physics::Body& b) {
        markPair(a, b);
        return true;
    });
}

void Game::init(int /*stage*/) {
    fillQueue();
    // The demo's fruits go in front of the shuffled ones, so its first drops do not depend on the
    // shuffle.
    if (isInstruction()) _queue.insert(_queue.begin(), DEMO_TYPES.begin(), DEMO_TYPES.end());
    hangNext();
}

// Delayed steps are cancelled first, so none of them can hang a fruit or end the play in the
// emptied box.
void Game::clearGame() {
    _play.cancel();
    _watch.cancel();
    _blink.cancel();
    _warning->setVisible(false);
    _fruitLayer->removeChildren();
    _world.clear();
    _fruits.clear();
    _hanging = nullptr;
    _queue.clear();
    _pair.reset();
    _aiming = false;
    _paused = false;
    _ended = false;
}

void Game::fillQueue() {
    std::vector<int> types = stageTypes(_stage);
    rng().shuffle(types);
    _queue.assign(types.begin(), types.end());
}

void Game::hangNext() {
    if (_queue.empty()) {
        // The stages go round: 1 leads to 2, 2 to 3, and 3 % 3 + 1 is 1 again, so the queue is
        // always refilled.
        _stage = _stage % NUM_LEVELS + 1;
        fillQueue();
    }
    const int type = _queue.front();
    _queue.pop_front();
    const Point at{stageRect().width / 2, DEADLINE + Fruit::RADII.at(type - 1)};
    _hanging = _fruitLayer->add<Fruit>({.at = at}, _pictures, type);
    _aiming = true;
}

// Needs a hanging fruit. One of type 1 is 96 wide, so its lower limit is 16 + 48 + 1 = 65, one
// unit clear of the wall.
std::pair<double, double> Game::aimLimits() const {
    const int half = static_cast<int>(_hanging->width()) >> 1;
    return {WALL_THICKNESS + half + 1, stageRect().width - WALL_THICKNESS - half - 1};
}

void Game::beginTouch(const Touch& touch) {
    if (!canAim()) return;
    playSound(SOUND_SELECT);
    _touchX = touch.in(*this).x;
}

void Game::moveTouch(const Touch& touch) {
    if (!canAim()) return;
    const double fingerX = touch.in(*this).x;
    const auto [low, high] = aimLimits();
    const double x = _hanging->x() + fingerX - _touchX;
    const double placed = std::clamp(x, low, high);
    _hanging->setX(placed);
    // Once a limit stops the fruit, its own x becomes the reference, so later moves line its
    // centre up with the finger instead of keeping the old offset.
    _touchX = placed == x ? fingerX : placed;
}

void Game::release() {
    if (!canAim()) return;
    // Aiming ends at once, so a second touch cannot drop the same fruit again, though `_hanging`
    // still holds it until the drop time is over.
    _aiming = false;
    Fruit& fruit = *_hanging;
    fruit.body = _world.add(physics::BodyKind::dynamic, fruit.position());
    fruit.body->addCircle(fruit.radius(), FRUIT_MATERIAL).carry(fruit);
    _fruits.push_back(_hanging);
    // The fruit may have merged away by the time it would count as dropped.
    _play.after(DROP_TIME, [this, dropped = std::weak_ptr<Fruit>(_hanging)] {
        const auto fruit = dropped.lock();
        if (!fruit || std::ranges::find(_fruits, fruit) == _fruits.end()) return;
        fruit->isDropped = true;
        if (_hanging == fruit) _hanging = nullptr;
    });
    _play.after(NEXT_FRUIT_TIME, [this] { hangNext(); });
}

Ptr<Fruit> Game::fruitOf(const physics::Body& body) const {
    const auto found =
        std::ranges::find_if(_fruits, [&](const auto& fruit) { return fruit->body.get() == &body; });
    return found == _fruits.end() ? nullptr : *found;
}

// Only notes the pair, since bodies must not be swapped while the world is stepping. A later pair
// in the same step replaces an earlier one. The largest type is left out, as it has no next kind.
void Game::markPair(const physics::Body& a, const physics::Body& b) {
    if (a.kind() == physics::BodyKind::fixed || b.kind() == physics::BodyKind::fixed) return;
    const auto going = fruitOf(a);
    const auto growing = fruitOf(b);
    if (!going || !growing || going->type() != growing->type() || going->type() >= types()) return;
    _pair.emplace(growing, going);
}

void Game::stepWorld() {
    if (!worldRuns()) return;
    _world.step();
    if (_pair) merge();
    watchDeadline();
}

void Game::merge() {
    // Taking the pair out empties the slot, so it merges once, and these copies keep both fruits
    // alive while the list and the layer let go of them.
    const auto [growing, going] = *std::exchange(_pair, std::nullopt);
    const int type = growing->type();
    _paused = true;
    playSound(type == types() - 1 ? SOUND_ACCENT : SOUND_SHUFFLE);
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = type});

    // The larger circle gets a new body that takes over place, turn and speeds, so the fruit moves
    // on without a jump. `old` refers to the body being replaced, so it is read before that one is
    // removed.
    const physics::Body& old = *growing->body;
    const auto grown = _world.add(physics::BodyKind::dynamic, old.position());
    grown->setRotation(old.rotation());
    grown->setVelocity(old.velocity());
    grown->setAngularVelocity(old.angularVelocity());
    _world.remove(*growing->body);
    growing->upgrade();
    grown->addCircle(growing->radius(), FRUIT_MATERIAL).carry(*growing);
    growing->body = grown;

    _world.remove(*going->body);
    std::erase(_fruits, going);
    // A fruit can merge before its drop time is over, while `_hanging` still points to it.
    if (_hanging == going) _hanging = nullptr;
    going->removeFromParent();
    _play.after(MERGE_PAUSE, [this] { _paused = false; });
}

// A type 1 fruit counts once its centre is above 112, since 112 - 48 = 64; just touching the line
// does not count.
bool Game::isOverTheLine(const Fruit& fruit) {
    return fruit.isDropped && fruit.y() - fruit.radius() < DEADLINE;
}

bool Game::showsOverTheLine(const Fruit& fruit) {
    return fruit.isDropped && fruit.y() - fruit.bounds().height / 2 < DEADLINE;
}

// The watch belongs to no single fruit: it runs on as long as any fruit is over the line, and one
// step with none over it cancels the count.
void Game::watchDeadline() {
    const bool over = std::ranges::any_of(_fruits, [](const auto& fruit) { return isOverTheLine(*fruit); });
    if (!over) {
        _watch.cancel();
        _blink.cancel();
        _warning->setVisible(false);
    } else if (!_watch.active()) {
        _watch = _play.after(DEADLINE_TIME, [this] { expire(); });
        blink();
    }
}

// Each round schedules the next and keeps the waiting task in `_blink`, so one cancel stops the
// cycle in either phase.
void Game::blink() {
    _warning->setVisible(true);
    _blink = _play.after(BLINK_SHOWN, [this] {
        _warning->setVisible(false);
        _blink = _play.after(BLINK_HIDDEN, [this] { blink(); });
    });
}

void Game::expire() {
    const bool over =
        std::ranges::any_of(_fruits, [](const auto& fruit) { return showsOverTheLine(*fruit); });
    if (!over || _ended) return;
    // Set before the report, so the world already stands still for whatever the report sets off.
    _ended = true;
    _blink.cancel();
    _warning->setVisible(false);
    report(FAIL);
}

}  // namespace velko::darud
