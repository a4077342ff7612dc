/*
 * Keeps the bunny in one column and scrolls the row of pillars under it. A button starts a hop,
 * the frame callback advances it, and landing scores, updates the row and then either feeds the
 * bunny or kills it. A death plays out, slides the row one column on, reports the failure and ends
 * in waiting again. _phase admits one hop at a time, and _leftMostIndex ties the deque's indices
 * to screen columns, so it must change along with the pillars' positions.
 */
#include "Game.h"

namespace velko::bunnyhop {
namespace {

constexpr int BUNNY_TILE = 3;
constexpr int LAST_TILE_INDEX = 11;
constexpr double PILLAR_SHARE = 0.4;  // of the screen's height
// How far the bunny's feet are below the top edge of its pillar.
constexpr int BUNNY_OFFSET = 28;
constexpr int RESPAWN_OFFSET = 32;

/// Its vertical move in each frame of a hop.
constexpr std::array BUNNY_MOVES{-72, -32, -24, 0, 0, 24, 32, 72};
// The moves above add up to 0, so a hop ends at the height where it began, after a peak of 128.
constexpr int NO_STEPS = BUNNY_MOVES.size();
// 128 / 8 = 16 leaves no remainder; with one, the pillars would slip further off their columns at
// each hop.
constexpr int MOVE_PER_STEP = TILE_SIZE / NO_STEPS;
constexpr int COLUMN_SCORE = 10;

constexpr int BURN_RISE = 200;
constexpr Seconds ANIM_TIME = 0.5s;
constexpr Playback FLICKER{.fps = 24};
constexpr std::string_view SOUND_EAT = "sound_eat";

int pillarHeight() {
    return static_cast<int>(scaledHeight() * PILLAR_SHARE);
}

Point topOfColumn(int column) {
    return {(column + 0.5) * TILE_SIZE, scaledHeight() - pillarHeight()};
}

}  // namespace

void Game::build() {
    _leaves = add<FallingLeaves>();
    _pillarLayer = add<Node>({.touchable = false});
    _bunny = add<Bunny>({.visible = false, .touchable = false});

    const Point bottom = stageRect().at(BOTTOM_CENTER);
    const Point aside{TILE_SIZE, 0};
    _buttons = {
        add<Button>({.at = bottom - aside, .anchor = BOTTOM_RIGHT, .visible = false},
                    texture("button_2step")),
        add<Button>({.at = bottom + aside, .anchor = BOTTOM_LEFT, .visible = false}, texture("button_3step")),
    };
    for (const int columns : {1, 2}) {
        listen(hopButton(columns), TRIGGERED, [this, columns] { startHop(columns); });
    }

    eachFrame([this] {
        if (!isPlaying()) return;
        _leaves->fall();
        if (_phase == Phase::hopping) advanceHop();
    });
}

void Game::prepare(int /*level*/) {
    _pillarLayer->removeChildren();
    _steppingStones.clear();
    _leftMostIndex = BUNNY_TILE;
    // Starts the round again from its lead-in, whose first column is the one under the bunny.
    _pillarPool = Ring{_pillarSource};
    awaitHop();
}

void Game::init(int /*level*/) {
    // With no pillars yet, this fills columns 3 to 11.
    shiftRow(0);
    _bunny->place({.at = topOfColumn(BUNNY_TILE) + Point{0, BUNNY_OFFSET}, .alpha = 1, .visible = true});
    _bunny->play();
    // The tutorial brings the buttons in one at a time.
    for (const auto& button : _buttons) button->setVisible(!isInstruction());
}

// The row

void Game::addPillar() {
    const Tile tile = _pillarPool.next();
    const int column = _leftMostIndex + std::ssize(_steppingStones);
    const auto pillar = _pillarLayer->add<Pillar>({.at = topOfColumn(column)}, tile, pillarHeight());
    if (tile == Tile::food) pillar->seat(make<Image>(_foodTextures.next()));
    if (tile == Tile::fire) pillar->seat(make<Clip>(_fireClips.next(), FLICKER));
    _steppingStones.push_back(pillar);
}

void Game::shiftRow(int columns) {
    // From index 1, a hop of two gives -1, so one pillar goes and the index returns to 0.
    for (_leftMostIndex -= columns; _leftMostIndex < 0; ++_leftMostIndex) {
        _steppingStones.front()->dispose();
        _steppingStones.pop_front();
    }
    while (_leftMostIndex + std::ssize(_steppingStones) <= LAST_TILE_INDEX) addPillar();
}

Pillar& Game::pillarAhead(int columns) const {
    return *_steppingStones.at(BUNNY_TILE + columns - _leftMostIndex);
}

// The bunny

void Game::startHop(int columns) {
    if (!canHop()) return;
    _phase = Phase::hopping;
    _stepCount = 0;
    _stepScale = columns;
    _bunny->stop();
    playSound(SOUND_SELECT);
    emit(INSTRUCTION_ACTION);
}

void Game::advanceHop() {
    for (const auto& pillar : _steppingStones) pillar->moveBy({-MOVE_PER_STEP * _stepScale, 0});
    _bunny->moveBy({0, BUNNY_MOVES.at(_stepCount)});
    if (++_stepCount == NO_STEPS) land();
}

void Game::land() {
    _bunny->play();
    // The hop scores even when it ends in a gap or a fire.
    emit(UPDATE_SCORE, {.score = COLUMN_SCORE * _stepScale});
    // tileAhead(0) counts from _leftMostIndex, so before this shift it would name the pillar the
    // hop began on.
    shiftRow(_stepScale);
    isDeadly(tileAhead(0)) ? die() : eatAndWait();
}

void Game::die() {
    _phase = Phase::dying;
    playSound(SOUND_WRONG);
    Tween& death = tween(*_bunny, ANIM_TIME).then([this] { respawn(); });
    if (tileAhead(0) == Tile::gap) {
        // The bunny's anchor is at its feet, so the extra height takes all of it off the screen.
        death.to(Y, scaledHeight() + _bunny->height());
    } else {
        death.by(Y, -BURN_RISE).to(ALPHA, 0);
    }
}

void Game::respawn() {
    for (const auto& button : _buttons) button->setEnabled(false);
    // Comes before shiftRow, because a pillar added there already stands at its final place and
    // must not slide.
    for (const auto& pillar : _steppingStones) tween(*pillar, ANIM_TIME).by(X, -TILE_SIZE);
    // One column on is enough, as no two deadly columns are adjacent, but it may hold food.
    shiftRow(1);
    tween(*_bunny, ANIM_TIME).to(Y, topOfColumn(BUNNY_TILE).y + RESPAWN_OFFSET).to(ALPHA, 1).then([this] {
        eatAndWait();
    });
    report(FAIL);
}

void Game::eatAndWait() {
    if (tileAhead(0) == Tile::food) {
        playSound(SOUND_EAT);
        pillarAhead(0).consume();
        emit(FOOD_EATEN);
    }
    awaitHop();
}

void Game::awaitHop() {
    _phase = Phase::waiting;
    for (const auto& button : _buttons) button->setEnabled(true);
}

}  // namespace velko::bunnyhop
