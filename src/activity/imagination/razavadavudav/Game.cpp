/*
 * Plays the levels by keeping two pictures of the same board in step: a `Railroad`, which holds
 * the cars, the switches and the rules, and a `PlayGround`, which shows them and passes on taps.
 * `prepare` must run before `init`, since it builds both and fills the pool of cars that `init`
 * starts to send out. After that each frame steps the railroad first and then moves the views, a
 * car's id leading to its view in `_trains`.
 */
#include "Game.h"

#include <cmath>

#include "activity/common/Areas.h"

namespace velko::razavadavudav {
namespace {

constexpr Color BACKING_COLOR = 0xC1F2DE;
/// The dashboard's height, which the railroad keeps clear of.
constexpr int TOP_MARGIN = DASHBOARD_BAND;
// Taken off the creation interval for each level after the first: 5 s at level 1, 4 s at level 2,
// 3 s at level 3.
constexpr Seconds CREATION_STEP = 1s;
constexpr Seconds COMPLETE_DELAY = 1s;

}  // namespace

void Game::build() {
    _plan = Plan::parse(Json::parse(dataXML().text("railroad"), "the railroad"));
    add<Quad>({.alpha = 0}, stageRect().size(), BACKING_COLOR);
    _playground = add<PlayGround>();
    listen(*_playground, SELECT_TILE, [this](Cell cell) { onSelectTile(cell); });
    eachFrame([this] { onEnterFrame(); });
}

void Game::prepare(int level) {
    // Drops a success report still waiting from the board before, which would otherwise end the
    // new level.
    _board.cancel();
    setPlaying(false);
    // Levels past the end of the table keep its last speed: level 5 gives index 2, speed 6.
    const int index = std::clamp(level, 1, static_cast<int>(TRAIN_SPEEDS.size())) - 1;
    _playground->setPixelSpeed(TRAIN_SPEEDS.at(index));
    // Must come before `createWorld`, where the houses take their colours by station number. Cars
    // look up the same entry later, so a car and its house match.
    rng().shuffle(_trainColors);
    createWorld();

    _trainPool.clear();
    for (int station = 0; station < _railroad->stationCount(); ++station) {
        // At level 2, three stations would give 0, 0, 1, 1, 2, 2 before the shuffle.
        _trainPool.insert(_trainPool.end(), level, station);
    }
    rng().shuffle(_trainPool);
}

// The spawn interval starts afresh, and the first car leaves at once.
void Game::init(int level) {
    // The railroad counts frames and the playground turns that count into a distance, so both need
    // the same number per tile: 32 at speed 4, 21 at speed 6.
    _railroad->setFramesPerTile(_playground->maxCount());
    _timer.cancel();
    _timer =
        every(BASE_CREATION_TIME - CREATION_STEP * (std::max(level, 1) - 1), [this] { createNewTrain(); });
    createNewTrain();
}

// The railroad is moved down by whole tiles until it sits in the middle of what the dashboard leaves free.
Cell Game::shift() const {
    const IsoGrid& iso = _playground->grid();
    int bottom = 0;
    for (const Plan::Tile& tile : _plan.tiles) {
        bottom = std::max(bottom, static_cast<int>(iso.screenOf(tile.cell).y));
    }
    // Half the free height, rounded down to whole steps of 64: with 300 left over, 150 gives 2
    // steps, or 128 units.
    const int steps = static_cast<int>(std::floor(((scaledHeight() - bottom - TOP_MARGIN) >> 1) / 64.0));
    return iso.cellAt({0, 64.0 * steps + TOP_MARGIN}) - iso.cellAt({0, 0});
}

void Game::createWorld() {
    const Cell offset = shift();
    _railroad.emplace(_plan, offset);
    _playground->reset();
    _grid.clear();
    _trains.clear();
    for (const Plan::Tile& entry : _plan.tiles) {
        const auto tile = make<RoadTile>(entry.cell + offset, entry.road);
        _playground->addTile(tile);
        _grid[tile->cell()] = tile;
    }
    for (const Station& station : _railroad->stations()) {
        const Color color = station.number ? _trainColors.at(*station.number) : WHITE;
        _playground->addStation(make<StationView>(station, color), station.offset);
    }
    for (const Plan::Decoration& stuff : _plan.stuffs) {
        _playground->addStuff(make<Stuff>(stuff.name, stuff.cell + offset), stuff.offset);
    }
    _playground->sortItems();
}

void Game::createNewTrain() {
    if (!isPlaying() || _trainPool.empty()) return;
    const int station = _trainPool.front();
    _trainPool.erase(_trainPool.begin());
    // Refers into the railroad's vector of cars, so it holds only until the next car is added or
    // the railroad steps; the view is made and placed before that.
    const Car& car = _railroad->addCar(station);
    const auto train = make<Train>(car, _trainColors.at(station));
    _playground->addTrain(train, car);
    _trains[car.id] = train;
}

void Game::onEnterFrame() {
    if (!isPlaying() || _railroad->cars().empty()) return;
    // Arrived cars are off the railroad after this, so the loop below passes them over; their
    // views stay in `_trains` until `arrive` takes them out.
    const std::vector<Railroad::Arrival> arrivals = _railroad->step();
    // A car that has just moved on to the next tile keeps its place on the screen until the next frame.
    for (const Car& car : _railroad->cars()) {
        Train& train = *_trains.at(car.id);
        car.counter == 0 ? train.face(car.speed) : _playground->moveTrain(train, car);
    }
    for (const Railroad::Arrival& arrival : arrivals) arrive(arrival);
}

void Game::arrive(const Railroad::Arrival& arrival) {
    _playground->showResult(arrival.car.cell, arrival.right);
    playSound(arrival.right ? SOUND_CORRECT : SOUND_WRONG);
    _playground->removeTrain(*_trains.at(arrival.car.id));
    _trains.erase(arrival.car.id);
    emit(UPDATE_SCORE, {.result = resultOf(arrival.right)});
    // An empty pool does not end the level by itself, as cars may still be on the road.
    if (!_trainPool.empty() || !_railroad->cars().empty()) return;
    setPlaying(false);
    _board.after(COMPLETE_DELAY, [this] { report(SUCCESS); });
}

void Game::onSelectTile(Cell cell) {
    switch (_railroad->toggle(cell)) {
        case Railroad::Toggle::none: return;
        case Railroad::Toggle::occupied: return playSound(SOUND_WRONG);
        case Railroad::Toggle::toggled:
            playSound(SOUND_SELECT);
            // The picture turns only when the railroad's switch did. Both start on the turning
            // branch, so they stay alike.
            _grid.at(cell)->changeDirection();
            return;
    }
}

Point Game::spotOf(Cell cell) const {
    return _playground->toStage(_playground->cornerOf(cell) +
                                Point{PlayGround::TILE.width, PlayGround::TILE.height} / 2);
}

}  // namespace velko::razavadavudav
