/*
 * Plays a level in which the walls vanish as soon as the finger comes down and a line must be
 * drawn past them from memory. prepare() builds the field and its obstacles, and init() lets
 * touches in. onDown() starts the path, onMove() extends it, and judge() tests it against the
 * field, shows the walls again and reports a second later. Fades and delayed calls belong to
 * _round, so clearGame() can stop them together before it removes what they act on.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"
#include "engine/input/Touch.h"

namespace velko::impossibleline {
namespace {

constexpr Color LINE_COLOR = 0xFF0000;
constexpr double HIT_RADIUS = 20;
constexpr Seconds REPORT_AFTER = 1s;
constexpr double CUPID_ALPHA = 0.75;
constexpr double CUPID_SCALE = 0.75;
constexpr double CLIP_FPS = 30;
/// The centre of the barrier picture, which stretches; its edges keep their size.
constexpr Borders SCALE9_GRID{13, 13, 13, 13};

// The order in the data is column, denominator, numerator.
Spot readSpot(const Json& json) {
    return {json[0].as<int>(), json[1].as<int>(), json[2].as<int>()};
}

}  // namespace

// Bad data is refused here so that later code need not check it: a denominator below 1 would break
// the division that finds a symbol's row, a share of 1 or more would put it below the last row,
// and prepare() counts on at least one level.
std::vector<Level> readLevels() {
    std::vector<Level> levels;
    for (const XmlNode node : dataXML().children("level")) {
        const Json json = Json::parse(node.text(), "level");
        Level& level = levels.emplace_back(Level{readSpot(json["start"]), readSpot(json["finish"]), {}});
        if (json.has("obstacles")) {
            for (const Json& wall : json["obstacles"].items()) {
                level.walls.push_back({wall[0].as<int>(), wall[1].as<int>(), wall[2].as<int>(),
                                       wall[3].as<int>(), wall[4].as<double>()});
            }
        }
        for (const Spot& spot : {level.start, level.finish}) {
            if (spot.den < 1 || spot.num < 0 || spot.num >= spot.den || spot.col < 0 ||
                spot.col >= Field::COLS) {
                throw DataError("a symbol off the field");
            }
        }
        for (const WallEntry& wall : level.walls) {
            if (wall.rows < 1 || wall.cols < 1) throw DataError("a wall without size");
        }
    }
    if (levels.empty()) throw DataError("the data file has no levels");
    return levels;
}

void Obstacle::build() {
    const Size size = _wall.size();
    // The body's origin is the centre of the turned outline's box, and the pictures are shifted
    // back by half their size, so the wall turns about its middle.
    const auto body = add<Node>({.at = {_wall.boundingSize().width / 2, _wall.boundingSize().height / 2},
                                 .rotation = radians(_wall.deg())});
    body->add<Image>({.at = {-size.width / 2, -size.height / 2}}, "barrier_inside")->tile(size);
    body->add<Image>({.at = {-size.width / 2, -size.height / 2}}, "barrier")->nineSlice(size, SCALE9_GRID);
    // Kept outside the turned body, so markHit() takes a point measured from the obstacle's corner
    // without undoing the turn.
    _mark = add<Shape>();
}

void Obstacle::markHit(Point at) {
    _mark->fill(Path::circle(at, HIT_RADIUS), {.color = LINE_COLOR});
}

void Game::build() {
    _levels = readLevels();
    // The layers added after it ignore touches, which leaves this invisible quad over the whole
    // screen to catch the finger.
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, BLACK);
    const auto items = add<Node>({.touchable = false});
    _lineShape = items->add<Shape>();
    _wallLayer = items->add<Node>();
    const auto symbols = add<Node>({.touchable = false});
    _start = symbols->add<Image>({.anchor = CENTER, .visible = false}, "start_point");
    _cupid =
        symbols->add<Clip>({.anchor = CENTER, .scale = CUPID_SCALE, .alpha = CUPID_ALPHA, .visible = false},
                           "cupid_", Playback{.fps = CLIP_FPS});
    _heart = symbols->add<Clip>({.anchor = CENTER, .visible = false}, "heart_", Playback{.fps = CLIP_FPS});

    listen(TOUCH_BEGAN, [this](const Touch& touch) { onDown(touch.in(*this)); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { onMove(touch.in(*this)); });
    listen(TOUCH_ENDED, [this] { judge(); });
}

void Game::prepare(int level) {
    clearGame();
    // Levels count from 1, and those past the end repeat the last: with 30 levels, level 31 takes
    // index 29.
    _field.emplace(_levels.at(std::min<std::size_t>(level, _levels.size()) - 1), scaledHeight(),
                   _heart->bounds().width);
    for (const Wall& wall : _field->walls()) {
        // Obstacles keep the order of the field's walls, because judge() uses a hit's wall index
        // to find its obstacle.
        _obstacles.push_back(_wallLayer->add<Obstacle>({.at = wall.origin()}, wall));
    }
    _start->place({.at = _field->start(), .visible = true});
    // On the top row of a short screen the cupid sinks onto the symbol's rim rather than reach under the
    // dashboard.
    const double cupidY =
        std::max(_field->start().y - std::floor((_start->bounds().height + _cupid->bounds().height) / 2),
                 belowDashboard().y + std::ceil(_cupid->bounds().height / 2));
    _cupid->place({.at = {_field->start().x, cupidY}, .visible = true});
    _cupid->play();
    _heart->place({.at = _field->heart(), .visible = true});
    _heart->play();
}

void Game::init(int /*level*/) {
    setTouchable(true);
}

void Game::onDown(Point finger) {
    // Nothing can be drawn before the first prepare(), nor after report() has hidden the start.
    if (!_field || !_start->visible()) return;
    _drawing = true;
    _touchDown = finger;
    _lineShape->clear();
    // The path is never empty while drawing, which onMove() relies on when it takes the last
    // point.
    _paths = {_field->start()};
    fadeWalls(0);
}

// The line follows the finger at twice its scale, from the start symbol wherever the finger came down.
void Game::onMove(Point finger) {
    if (!_drawing || !takesTouches()) return;
    const Point from = _paths.back();
    const Point point = _field->start() + (finger - _touchDown) * MAGNIFICATION;
    // Clamped to the screen, so a line cannot go round a wall out of sight.
    const Point to{std::clamp(point.x, 0.0, stageRect().width), std::clamp(point.y, 0.0, _field->height())};
    _paths.push_back(to);
    // Adds just the newest piece; the earlier ones stay in the shape until it is cleared.
    _lineShape->stroke(Path::line(from, to), {.color = LINE_COLOR, .width = LINE_THICKNESS});
}

void Game::judge() {
    // Ignores a lifted finger whose touch never began a line.
    if (!_drawing) return;
    _drawing = false;
    const std::optional<Field::Hit> hit = _field->firstHit(_paths);
    // The hit is in field coordinates and the mark is drawn in the obstacle's own, so its position
    // is taken off.
    if (hit) _obstacles[hit->wall]->markHit(hit->at - _obstacles[hit->wall]->position());
    // Touching a wall fails the line even if it also reaches the heart.
    const bool success = !hit && _field->reachesHeart(_paths);
    playSound(success ? SOUND_CORRECT : SOUND_WRONG);
    // One line a round: touches stay off until init() turns them on again.
    setTouchable(false);
    fadeWalls(1);
    _round.after(REPORT_AFTER, [this, success] { report(resultOf(success)); });
}

void Game::fadeWalls(double alpha) {
    for (std::size_t i = 0; i < _obstacles.size(); ++i) {
        // Walls follow one another, the first at once and the third after two delays, both when
        // they vanish and when they return.
        _round.tween(*_obstacles[i], ANIM_TIME).to(ALPHA, alpha).delay(DELAY_TIME * static_cast<double>(i));
    }
}

void Game::report(Result result) {
    _lineShape->clear();
    _paths.clear();
    for (Node* symbol : std::initializer_list<Node*>{_start.get(), _cupid.get(), _heart.get()})
        symbol->setVisible(false);
    // Before the report, so that a board prepared at once in reply is not cleared.
    _round.after(ANIM_TIME, [this] { clearGame(); });
    BaseGame::report(result);
}

// Also what a play that ended in the middle of a line leaves behind.
void Game::clearGame() {
    // Cancelled first, since pending fades refer to the obstacles removed below and a waiting
    // report would otherwise still arrive.
    _round.cancel();
    _drawing = false;
    _lineShape->clear();
    _paths.clear();
    for (const Ptr<Obstacle>& obstacle : _obstacles) obstacle->removeFromParent();
    _obstacles.clear();
}

}  // namespace velko::impossibleline
