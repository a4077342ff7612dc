#include "Game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/Touch.h"

namespace velko::zuruzuduvazudiv {
namespace {

constexpr double CELL = Board::TILE_SIZE;
constexpr Corners WATER = Corners::vertical({0x08ACFF}, {0x0073AD});
constexpr double WATER_HEIGHT = 64;
/// The bottom of the rows that the levels lay their ledges in, the second to the seventh.
constexpr double LOWEST_ROW_BOTTOM = 8 * CELL;
constexpr double LOWLAND_UNDER_WATER = 24;
/// The row of the valley's picture that a tall screen lays on the lowland's top: its trees' feet, and its
/// clouds then drift clear of the dashboard.
constexpr double VALLEY_TREES = 780;
constexpr int RIPPLE_POINTS = 50;
constexpr double RIPPLE_RISE = 5;
constexpr double RIPPLE_HALF = 10;
constexpr double RIPPLE_WAVE = 3;
/// Radians a frame.
constexpr double RIPPLE_SPEED = 0.12;
constexpr Color RIPPLE_LIGHT = 0x61CAFF;
constexpr Color RIPPLE_DARK = 0x08ACFF;

constexpr Stroke ROUTE_LINE{.color = WHITE, .width = 8};
constexpr double ZONE_ALPHA = 0.5;
constexpr double CLIP_FPS = 24;

constexpr Size RUN_SIZE{3 * CELL, CELL};
constexpr Size RETRY_SIZE{4 * CELL, CELL};
constexpr double BUTTON_LEFT = 544;

constexpr Seconds STRAIGHTEN_TIME = 0.1s;
constexpr Seconds HOMECOMING_TIME = 0.5s;
constexpr Seconds HOME_TO_RESULT = 2s;

double bottomOf(Cell cell) {
    return (cell.row + 1) * CELL;
}

Ptr<Button> makePlate(Size size, const char* label, const char* icon) {
    return make<Button>(ButtonStyle{.size = size,
                                    .color = BLACK,
                                    .alpha = 0.5,
                                    .cornerRadius = 8,
                                    .label = label,
                                    .fontSize = 36,
                                    .icon = texture(icon),
                                    .raised = false});
}

}  // namespace

void Game::build() {
    const double height = scaledHeight();
    add<Quad>({.touchable = false}, Size{stageRect().width, height}, SKY);
    const auto valley = add<Image>({.at = {0, height}, .anchor = BOTTOM_LEFT, .touchable = false}, "valley");
    // Below the rows of the levels lies the lowland, which runs on under the water on a tall screen; a short
    // one has room only for its lips, with the near cliffs' tops and the head of the fall, down to the water.
    // The valley's hills and trees then rise behind its cliffs, up to the ledges, rather than lie hidden
    // below them.
    const double tallTop = height - WATER_HEIGHT + LOWLAND_UNDER_WATER - texture("lowland").height();
    const bool tall = tallTop >= LOWEST_ROW_BOTTOM;
    const double lowlandTop = tall ? tallTop : LOWEST_ROW_BOTTOM;
    add<Image>({.at = {0, lowlandTop}, .touchable = false}, tall ? "lowland" : "lowland_lips");
    valley->setY(lowlandTop + valley->height() - VALLEY_TREES);
    _map = add<Node>();
    _items = add<Node>();
    _currPath = _items->add<Shape>({.touchable = false});
    _sign = _items->add<Image>({.anchor = BOTTOM_CENTER, .touchable = false}, "icon_exit");
    _home = _items->add<Image>({.anchor = BOTTOM_CENTER, .touchable = false}, "icon_home");
    _piggyImage = _items->add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "piggy_run_");
    const auto clip = [](const char* prefix, bool loop) {
        auto made = make<Clip>(prefix, Playback{.fps = CLIP_FPS, .loop = loop, .playing = loop});
        made->setAnchor(BOTTOM_CENTER);
        made->setTouchable(false);
        return made;
    };
    _piggyIdle = clip("piggy_idle", true);
    _piggyPreRun = clip("piggy_prerun", false);
    _piggyHome = clip("piggy_home", true);
    addWater();
    addButtons();

    listen(*_piggyPreRun, CLIP_FRAME, [this](int frame) {
        if (frame == _piggyPreRun->frameCount() - 1) runPiggy();
    });
    eachFrame([this] {
        rippleWater();
        advance();
    });
}

void Game::addWater() {
    const double top = scaledHeight() - WATER_HEIGHT;
    add<Quad>({.at = {0, top}, .touchable = false}, Size{stageRect().width, WATER_HEIGHT}, WATER);
    _ripple = add<Shape>({.at = {0, top - RIPPLE_RISE}, .touchable = false});
    rippleWater();
}

// A wave runs along the water's edge, a light crest over a darker trough.
void Game::rippleWater() {
    _ripplePhase += RIPPLE_SPEED;
    std::vector<Point> crest;
    std::vector<Point> trough;
    for (int k = 0; k < RIPPLE_POINTS; ++k) {
        const double x = stageRect().width * k / (RIPPLE_POINTS - 1);
        const double y = RIPPLE_WAVE * std::sin(_ripplePhase + k * 0.9);
        crest.push_back({x, y - RIPPLE_HALF / 2});
        trough.push_back({x, y + RIPPLE_HALF / 2});
    }
    _ripple->clear()
        .stroke(Path::polyline(trough), {.color = RIPPLE_DARK, .width = RIPPLE_HALF})
        .stroke(Path::polyline(crest), {.color = RIPPLE_LIGHT, .width = RIPPLE_HALF});
}

void Game::addButtons() {
    const double top = scaledHeight() - CELL;
    _btnRun = makePlate(RUN_SIZE, "출발", "icon_run");
    _btnRun->setPosition({BUTTON_LEFT, top});
    addChild(_btnRun);
    _btnRestart = makePlate(RETRY_SIZE, "다시하기", "icon_retry");
    _btnRestart->place({.at = {BUTTON_LEFT, top}, .visible = false});
    addChild(_btnRestart);
    listen(*_btnRun, TRIGGERED, [this] { onPrepareRun(); });
    listen(*_btnRestart, TRIGGERED, [this] { onRestart(); });
}

void Game::prepare(int level) {
    _run.cancel();
    _stepping = false;
    _runStarted = false;
    _drawing = false;
    _btnRestart->setVisible(false);
    _level = level;
    _board.emplace(_levels.at(level - 1), Board::rowsFor(scaledHeight()), _piggyImage->size());
    _strokes.clear();
    drawLines();
    _map->removeChildren();
    addZones();
    addRock();
    placeHome();
    placePiggy();
}

void Game::init(int /*level*/) {
    _btnRun->setVisible(true);
}

void Game::stop() {
    BaseGame::stop();
    _run.cancel();
    _stepping = false;
    _btnRestart->setVisible(false);
}

void Game::clearGame() {
    stop();
    _piggyPreRun->stop();
}

void Game::addZones() {
    _zones.clear();
    for (const Rect& zone : _board->zones()) {
        const auto area = _map->add<Quad>({.at = zone.origin(), .alpha = ZONE_ALPHA}, zone.size(), WHITE);
        addDashedRim(*area, zone.size());
        _zones.push_back(area);
        area->listen(TOUCH_BEGAN,
                     [this, zone](const Touch& touch) { drawPath(zone, touch.in(*this), true); });
        area->listen(TOUCH_MOVED,
                     [this, zone](const Touch& touch) { drawPath(zone, touch.in(*this), false); });
        area->listen(TOUCH_ENDED, [this] { drawRoute(); });
    }
}

// A sky-blue dashed line just inside the zone's edge, so that it reads as a pad to draw on; it goes with
// the zone and leaves every touch to it.
void Game::addDashedRim(Node& area, Size size) {
    constexpr double INSET = 6;
    constexpr double DASH = 14;
    constexpr double GAP = 9;
    constexpr Stroke RIM{.color = Color{0x2E86C1}, .width = 3, .alpha = 1};
    const auto rim = area.add<Shape>({.touchable = false});
    const auto dashes = [&](Point from, Point to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const Point along{(to.x - from.x) / length, (to.y - from.y) / length};
        for (double at = 0; at < length; at += DASH + GAP) {
            rim->stroke(Path::line(from + along * at, from + along * std::min(length, at + DASH)), RIM);
        }
    };
    const Rect edge = Rect{0, 0, size.width, size.height}.inflated(-INSET);
    dashes(edge.at(TOP_LEFT), edge.at(TOP_RIGHT));
    dashes(edge.at(TOP_RIGHT), edge.at(BOTTOM_RIGHT));
    dashes(edge.at(BOTTOM_RIGHT), edge.at(BOTTOM_LEFT));
    dashes(edge.at(BOTTOM_LEFT), edge.at(TOP_LEFT));
}

// Rock and obstacles take no touches themselves, so that nothing of them counts as a control; where one lies
// over a zone, the zone keeps a stroke from beginning there.
void Game::addRock() {
    _rock.clear();
    const WallGrid& grid = _board->grid();
    for (const Cell cell : grid.cells()) {
        if (grid[cell]) {
            _map->add<Image>({.at = Board::rectOf(cell).origin(), .touchable = false},
                             "wall_" + std::to_string(wallType(grid, cell)));
            _rock.push_back(Board::rectOf(cell));
        }
    }
    for (const Board::Obstacle& obstacle : _board->obstacles()) {
        const auto picture =
            _map->add<Image>({.at = obstacle.at, .touchable = false}, "obstacle_" + obstacle.name);
        _rock.push_back({obstacle.at, picture->size()});
    }
}

void Game::placeHome() {
    const Cell home = _board->homeCell();
    const double ground = bottomOf(home);
    _sign->setPosition({Board::rectOf(home + Cell{-1, 0}).center().x, ground});
    _home->setPosition({Board::rectOf(home).center().x, ground});
}

void Game::placePiggy() {
    _piggyImage->place({.at = _board->piggyStart(), .rotation = 0, .visible = false});
    _board->piggy().carry(*_piggyImage);
    removeClip(*_piggyPreRun);
    removeClip(*_piggyHome);
    _piggyIdle->setPosition({_board->piggyStart().x, bottomOf(_board->piggyCell())});
    _items->addChild(_piggyIdle);
    _piggyIdle->play();
}

void Game::removeClip(Clip& clip) {
    clip.stop();
    clip.removeFromParent();
}

// Strokes

void Game::drawPath(const Rect& zone, Point point, bool began) {
    if (_runStarted) return;
    if (began) {
        _drawing = std::ranges::none_of(_rock, [point](const Rect& rock) { return rock.contains(point); });
        if (_drawing) _strokes.push_back({point});
    } else if (_drawing && zone.contains(point)) {
        _strokes.back().push_back(point);
    }
    drawLines();
}

void Game::drawRoute() {
    if (!_drawing) return;
    _drawing = false;
    _board->addRamp(_strokes.back());
}

void Game::drawLines() {
    _currPath->clear();
    // A touch that has not moved draws nothing, as it makes no ramp.
    for (const std::vector<Point>& stroke : _strokes) {
        if (stroke.size() > 1) _currPath->stroke(Path::polyline(stroke), ROUTE_LINE);
    }
}

// The run

void Game::onPrepareRun() {
    if (!isPlaying() || _runStarted) return;
    _runStarted = true;
    drawRoute();
    for (const Ptr<Node>& zone : _zones) zone->dispose();
    _zones.clear();
    _btnRun->setVisible(false);
    removeClip(*_piggyIdle);
    _piggyPreRun->setPosition({_board->piggyStart().x, bottomOf(_board->piggyCell())});
    _items->addChild(_piggyPreRun);
    _piggyPreRun->setFrame(0);
    _piggyPreRun->play();
}

void Game::runPiggy() {
    removeClip(*_piggyPreRun);
    if (!isPlaying() || !_runStarted) return;
    _piggyImage->setVisible(true);
    _piggyImage->bringToFront();
    _stepping = true;
    _board->run();
    _btnRestart->setVisible(true);
}

void Game::advance() {
    if (!_stepping || !isPlaying()) return;
    switch (_board->step()) {
        case Board::Run::rolling: break;
        case Board::Run::home: arrive(); break;
        case Board::Run::fallen: onRestart(); break;
    }
}

// The piggy straightens up, rolls onto its doorstep with one last turn, and goes in.
void Game::arrive() {
    _stepping = false;
    _btnRestart->setVisible(false);
    const Cell home = _board->homeCell();
    const Point doorstep{Board::rectOf(home).center().x, bottomOf(home) - halfOf(_piggyImage->size().height)};
    _run.tween(*_piggyImage, STRAIGHTEN_TIME).to(ROTATION, 0).then([this, doorstep, home] {
        _run.tween(*_piggyImage, HOMECOMING_TIME)
            .moveTo(doorstep)
            .to(ROTATION, 2 * std::numbers::pi)
            .then([this, home] {
                playSound(SOUND_SUCCESS);
                _piggyHome->setPosition({_piggyImage->x(), bottomOf(home)});
                _items->addChild(_piggyHome);
                _piggyHome->setFrame(0);
                _piggyHome->play();
                _piggyImage->setVisible(false);
                _run.after(HOME_TO_RESULT, [this] { report(SUCCESS); });
            });
    });
}

void Game::onRestart() {
    if (!_stepping) return;
    playSound(SOUND_WRONG);
    _btnRestart->setVisible(false);
    _stepping = false;
    removeClip(*_piggyHome);
    report(FAIL);
}

}  // namespace velko::zuruzuduvazudiv
