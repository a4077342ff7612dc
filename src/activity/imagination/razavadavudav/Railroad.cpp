/*
 * Reads the railroad's data, checks it, and then runs the cars over it frame by frame without
 * knowing anything of the screen. `entering` and `turned` decide a car's way both in the check of
 * the plan and in the moving of cars, so the check follows the very branches that cars can take.
 * That is what lets `moveOn` look up the next tile without testing for it. Cells in a `Plan` are
 * those of the data; the constructor shifts them.
 */
#include "Railroad.h"

#include <algorithm>
#include <set>

namespace velko::razavadavudav {
namespace {

constexpr Point SCHOOL_OFFSET{-68, -125};
constexpr Cell PLUS_COL{1, 0};
constexpr Cell PLUS_ROW{0, 1};
constexpr Cell MINUS_ROW{0, -1};

void require(bool condition, const std::string& rule) {
    if (!condition) throw DataError("in the railroad, " + rule);
}

// The fourth value is optional. An entry without it, or with a value not listed here, is plain
// road.
Marker markerOf(const Json& entry) {
    if (entry.items().size() < 4) return Marker::normal;
    switch (entry[3].as<int>()) {
        case 0: return Marker::start;
        case 1: return Marker::arrival;
        case 3: return Marker::school;
        case 4: return Marker::home;
        default: return Marker::normal;
    }
}

/// The way a car takes as it enters a tile of that road.
Cell entering(Road road, Cell speed) {
    // This switch is always crossed from the -col side, whichever way the car was going before.
    if (road == Road::road0302) return PLUS_COL;
    // Keeps the car on the rows: a car coming in along +col, say, leaves the edge going -row.
    if (road == Road::road2313) return speed == PLUS_ROW ? PLUS_ROW : MINUS_ROW;
    return speed;
}

/// The way a car takes half-way across a switch that shows its turning branch.
Cell turned(Road road, Cell speed) {
    switch (road) {
        case Road::road0302: return PLUS_ROW;
        case Road::road1213: return PLUS_COL;
        case Road::road0102: return MINUS_ROW;
        case Road::road2313: return PLUS_COL;
        default: return speed;
    }
}

/// A house stands beyond its arrival tile, shifted by the way the road comes in.
Point houseOffset(Cell arrival, Cell house) {
    // Just the relation of the two cells counts, so unshifted cells will do: arrival (3, 4) and
    // house (4, 4) give the first offset, arrival (3, 5) and house (3, 4) the second.
    if (arrival.col < house.col) return {4, -33};
    if (arrival.row > house.row) return {-20, -45};
    return {-15, -42};
}

/// Follows every branch from the start; each must end on an arrival tile without leaving the road or going
/// round in a circle.
void requireClosed(const Plan& plan) {
    std::map<Cell, const Plan::Tile*> tiles;
    for (const Plan::Tile& tile : plan.tiles) tiles[tile.cell] = &tile;
    // The way belongs to the key, so a tile may be crossed twice in different directions but
    // reached just once in the same one.
    std::set<std::pair<Cell, Cell>> seen;
    // Starts as a new car does: on the second tile entry, going +col.
    std::vector<std::pair<Cell, Cell>> open{{plan.tiles.at(1).cell, PLUS_COL}};
    while (!open.empty()) {
        const auto [cell, arriving] = open.back();
        open.pop_back();
        const auto found = tiles.find(cell);
        require(found != tiles.end(), "every branch must lead from tile to tile");
        require(seen.insert({cell, arriving}).second, "no branch may lead round in a circle");
        const Plan::Tile& tile = *found->second;
        if (tile.marker == Marker::arrival || tile.marker == Marker::home) continue;
        const Cell speed = entering(tile.road, arriving);
        open.push_back({cell + speed, speed});
        // Both ways out are followed, since the player may set the switch either way before a car
        // comes.
        if (isSwitch(tile.road)) {
            const Cell turn = turned(tile.road, speed);
            open.push_back({cell + turn, turn});
        }
    }
}

}  // namespace

Plan Plan::parse(const Json& railroad) {
    Plan plan;
    for (const Json& entry : railroad["tiles"].items()) {
        const int road = entry[2].as<int>();
        // Checked before the cast, because the value later indexes the picture names as a `Road`.
        require(road >= 0 && road <= static_cast<int>(Road::road2313), "every road type must be known");
        plan.tiles.push_back(
            {{entry[0].as<int>(), entry[1].as<int>()}, static_cast<Road>(road), markerOf(entry)});
    }
    for (const Json& entry : railroad["stuffs"].items()) {
        const std::string name = entry[0].text();
        require(name.starts_with("stuff_"), "every decoration must be a stuff_ picture");
        plan.stuffs.push_back(
            {name, {entry[1].as<int>(), entry[2].as<int>()}, {entry[3].as<double>(), entry[4].as<double>()}});
    }
    // Entry 1 is read as the start by `requireClosed` and by the `Railroad` constructor.
    require(plan.tiles.size() >= 2, "the start must be the second tile");
    for (std::size_t i = 0; i < plan.tiles.size(); ++i) {
        if (plan.tiles[i].marker != Marker::home) continue;
        // The constructor relies on this twice: it takes the house's number from the arrival just
        // counted and its offset from the entry before it.
        require(i > 0 && plan.tiles[i - 1].marker == Marker::arrival, "every house must follow its arrival");
    }
    requireClosed(plan);
    return plan;
}

Railroad::Railroad(const Plan& plan, Cell shift) : _start(plan.tiles.at(1).cell + shift) {
    for (std::size_t i = 0; i < plan.tiles.size(); ++i) {
        const Plan::Tile& entry = plan.tiles[i];
        const Cell cell = entry.cell + shift;
        Tile& tile = _tiles[cell] = {.road = entry.road};
        switch (entry.marker) {
            case Marker::arrival:
                tile.isArrival = true;
                // The first arrival gets number 0 and raises the count to 1; the house right after
                // it then takes 1 - 1, again 0.
                tile.statonNo = _stationCount++;
                break;
            case Marker::home:
                tile.isArrival = true;
                tile.statonNo = _stationCount - 1;
                _stations.push_back({tile.statonNo, cell, houseOffset(plan.tiles[i - 1].cell, entry.cell)});
                break;
            case Marker::school:
                // Goes to the front wherever its entry stands in the data, ahead of houses already
                // added.
                _stations.insert(_stations.begin(), {std::nullopt, cell, SCHOOL_OFFSET});
                break;
            default: break;
        }
    }
}

// The reference points into `_cars`, so adding another car or stepping may leave it dangling.
const Car& Railroad::addCar(int station) {
    Car& car = _cars.emplace_back(Car{.id = _nextId++, .station = station, .cell = _start});
    if (const auto tile = _tiles.find(_start); tile != _tiles.end()) tile->second.train = car.id;
    return car;
}

std::vector<Railroad::Arrival> Railroad::step() {
    std::vector<Arrival> arrivals;
    // Nothing is erased inside the loop, which would upset the iterators; arrivals are copied out
    // and their cars removed afterwards.
    for (auto car = _cars.rbegin(); car != _cars.rend(); ++car) {
        Tile& tile = _tiles.at(car->cell);
        ++car->counter;
        if (car->counter < _framesPerTile) {
            // Equality makes the turn happen in one frame per tile: at count 16 of 32, or 10 of
            // 21. The switch is read at that moment, and from then on the car's place is worked
            // out along its new way.
            if (car->counter == _framesPerTile / 2 && isSwitch(tile.road) && tile.turning) {
                car->speed = turned(tile.road, car->speed);
            }
        } else if (tile.isArrival) {
            // The station's number is compared, not its colour, so a car is right only at its own
            // station.
            arrivals.push_back({*car, tile.statonNo == car->station});
        } else {
            moveOn(*car);
        }
    }
    std::erase_if(_cars, [&](const Car& car) {
        return std::ranges::any_of(arrivals,
                                   [&](const Arrival& arrival) { return arrival.car.id == car.id; });
    });
    return arrivals;
}

// The old way leads to the next cell, and only then does that tile's road set the new way. The
// count of 0 also tells `Game::onEnterFrame` to turn the car without moving it.
void Railroad::moveOn(Car& car) {
    _tiles.at(car.cell).train.reset();
    car.cell = car.cell + car.speed;
    car.counter = 0;
    Tile& next = _tiles.at(car.cell);
    next.train = car.id;
    car.speed = entering(next.road, car.speed);
}

Railroad::Toggle Railroad::toggle(Cell cell) {
    const auto found = _tiles.find(cell);
    if (found == _tiles.end() || !isSwitch(found->second.road)) return Toggle::none;
    Tile& tile = found->second;
    // Under a car the switch stays as it is; a car that had already turned would otherwise be on a
    // branch the picture no longer shows.
    if (tile.train) return Toggle::occupied;
    tile.turning = !tile.turning;
    return Toggle::toggled;
}

}  // namespace velko::razavadavudav
