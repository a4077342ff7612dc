#include "Game.h"

#include "Cloud.h"
#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::bunnyhop2 {
namespace {

constexpr int ISLAND_DISTANCE = 200;
constexpr int OFFSET_X = 160;
constexpr int MAX_ISLAND = 10;
constexpr int TILE_SIZE = 128;
constexpr int CLOUD_COLUMNS = 10;

/// For each frame of a hop: how far the frog moves on its way from one side to the other, and how far the
/// world scrolls down.
constexpr std::array<Point, 7> FROGGY_MOVES{
    {{20, 70}, {42, 60}, {24, 52}, {50, 35}, {62, 43}, {54, -38}, {68, -22}}};

/// Over how far a row that comes down from under the dashboard fades into sight.
constexpr double FADE_IN = ISLAND_DISTANCE / 2;

constexpr Seconds ANIM_TIME = 0.5s;
constexpr double FALL_ROTATION = 2 * PI;
constexpr std::string_view SOUND_FROG = "sound_frog";
constexpr std::string_view SOUND_APPEAR = "sound_appear";

double xOf(Side side) {
    return stageCenter().x + static_cast<int>(side) * OFFSET_X;
}

/// Of the row on which the frog stands.
double baseY() {
    return scaledHeight() - ISLAND_DISTANCE / 2;
}

Point seatOn(Side side) {
    return {xOf(side), baseY() + Froggy::OFFSET_Y};
}

}  // namespace

void Game::build() {
    addTouchCatcher(*this);
    addClouds();
    _islandContainer = add<Node>({.touchable = false});
    _ground = add<Image>({.touchable = false}, "grass");
    _froggy = add<Froggy>({.touchable = false});

    listen(TOUCH_ENDED, [this](const Touch& touch) {
        onTouch(touch.position.x < stageCenter().x ? Side::left : Side::right);
    });
    eachFrame([this] {
        if (isPlaying() && _phase == Phase::hopping) advanceHop();
    });
}

void Game::addClouds() {
    const auto sky = add<Node>({.touchable = false});
    sky->add<Image>({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "billows");
    Ring pictures{textures("cloud_")};
    Ring columns{rng().shuffledIndices(CLOUD_COLUMNS)};
    for (int band = 0; band < scaledHeight() / ISLAND_DISTANCE; ++band) {
        const Point at{(columns.next() + 0.5) * TILE_SIZE, (band + 0.5) * ISLAND_DISTANCE};
        sky->add<Cloud>({.at = at}, pictures.next());
    }
}

void Game::prepare(int /*level*/) {
    _map = Ring{isInstruction() ? makeDemoMap(rng()) : makeMap(rng())};
    _islandContainer->removeChildren();
    _rows.clear();
    for (int row = 1; row <= MAX_ISLAND; ++row) addRow(baseY() - row * ISLAND_DISTANCE);
    showRowsBelowDashboard();
    _ground->setY(scaledHeight() - ISLAND_DISTANCE);

    _onGround = true;
    _currLocation = Side::middle;
    _phase = Phase::waiting;
    _suspensions = 0;
    _froggy->place({.at = seatOn(Side::middle), .rotation = 0, .alpha = 1});
    _froggy->idle();
}

void Game::addRow(double y) {
    const MapEntry entry = _map.next();
    const auto node = _islandContainer->add<Node>({.at = {0, y}});
    const auto island = node->add<Island>({.at = {xOf(entry.side), 0}});
    if (entry.tile != Tile::simple) {
        island->hold(entry.tile == Tile::food ? _foods.next() : PUMPKIN);
        node->add<Island>({.at = {xOf(opposite(entry.side)), 0}});
    }
    _rows.push_back({entry, node, island});
}

// A row lies under the dashboard's boxes until it comes down far enough to be read, two rows ahead of the
// frog on the short screen and three on the tall one; until then it is out of sight.
void Game::showRowsBelowDashboard() {
    const double top = belowDashboard().y;
    for (const Row& row : _rows) row.node->setAlpha(std::clamp((row.node->y() - top) / FADE_IN, 0.0, 1.0));
}

void Game::onTouch(Side side) {
    if (!canHop()) return;
    if (isInstruction()) {
        emit(SELECT_BUTTON, side);
    } else {
        hop(side);
    }
}

void Game::hop(Side side) {
    _nextLocation = side;
    _phase = Phase::hopping;
    _jumpCount = 0;
    _froggy->jump();
    playSound(SOUND_FROG);
}

void Game::advanceHop() {
    const auto [dx, dy] = FROGGY_MOVES.at(_jumpCount);
    const double share = (xOf(_nextLocation) - xOf(_currLocation)) / (2 * OFFSET_X);
    _froggy->moveBy({dx * share, 0});
    if (_ground->y() < scaledHeight()) _ground->moveBy({0, dy});
    for (const Row& row : _rows) row.node->moveBy({0, dy});
    showRowsBelowDashboard();
    if (++_jumpCount == std::ssize(FROGGY_MOVES)) land();
}

void Game::land() {
    _froggy->idle();
    _currLocation = _nextLocation;
    if (!std::exchange(_onGround, false)) {
        _rows.front().node->dispose();
        _rows.pop_front();
        addRow(_rows.back().node->y() - ISLAND_DISTANCE);
        showRowsBelowDashboard();
    }

    const Row& row = _rows.front();
    const bool onMainIsland = _currLocation == row.entry.side;
    if (onMainIsland) row.mainIsland->conceal();
    if (!row.entry.isSafe(_currLocation)) return fall();

    _phase = Phase::waiting;
    reportStep(SUCCESS);
    if (onMainIsland && row.entry.tile == Tile::food) emit(FOOD_EATEN);
}

void Game::fall() {
    _phase = Phase::falling;
    playSound(SOUND_WRONG);
    tween(*_froggy, ANIM_TIME).to(ALPHA, 0).to(ROTATION, FALL_ROTATION).to(Y, scaledHeight()).then([this] {
        report(FAIL);
    });
}

void Game::resume() {
    playSound(SOUND_APPEAR);
    _phase = Phase::waiting;
    _currLocation = _rows.front().entry.side;
    tween(*_froggy, ANIM_TIME).moveTo(seatOn(_currLocation)).to(ALPHA, 1).to(ROTATION, -FALL_ROTATION);
    // Apart from the tween, which a second `resume` may take over.
    after(ANIM_TIME, [this] { --_suspensions; });
}

}  // namespace velko::bunnyhop2
