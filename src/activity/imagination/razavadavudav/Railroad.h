#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Grid.h"
#include "engine/assets/Json.h"

namespace velko::razavadavudav {

/// The kinds of road tile. The digits of a picture's name are the sides that it joins: 0 faces -col, 1 -row,
/// 2 +col and 3 +row. The last four are switches, which show their turning branch until they are tapped.
enum class Road { road02, road13, road0302, road1213, road0102, road2313 };

constexpr bool isSwitch(Road road) {
    return road != Road::road02 && road != Road::road13;
}

/// What a tile entry of the data marks besides its road.
enum class Marker { normal, start, arrival, school, home };

/// The railroad as the data file gives it, in data coordinates [col, row].
struct Plan {
    struct Tile {
        Cell cell;
        Road road;
        Marker marker = Marker::normal;
    };
    struct Decoration {
        std::string name;
        Cell cell;
        Point offset;
    };

    std::vector<Tile> tiles;
    std::vector<Decoration> stuffs;

    /// From the data file's JSON; throws a `DataError` unless every branch from the start leads to an
    /// arrival and every house follows its arrival.
    static Plan parse(const Json& railroad);
};

/// A building beside the road: the school, or the house of one station.
struct Station {
    /// Of a house; none for the school.
    std::optional<int> number;
    Cell cell;
    /// From the projected corner of its tile to its picture's corner, in design units.
    Point offset;
};

/// A car on its way: the tile it is on, the frames it has spent there, and its way in tiles.
struct Car {
    int id = 0;
    int station = 0;
    Cell cell;
    int counter = 0;
    Cell speed{1, 0};
};

/// The road tiles, their switches and the cars on them, one frame at a time. A car crosses a tile in
/// `framesPerTile` frames; half-way across a switch that shows its turning branch it turns, and when it has
/// crossed an arrival tile it has arrived.
class Railroad {
public:
    struct Tile {
        Road road;
        bool isArrival = false;
        /// Of an arrival tile: the station it belongs to.
        int statonNo = -1;
        /// Whether a switch shows its first picture, the turning branch.
        bool turning = true;
        /// The car that last entered the tile and has not left it yet.
        std::optional<int> train;
    };
    struct Arrival {
        Car car;
        /// Whether it is the car's own house.
        bool right;
    };
    enum class Toggle { none, occupied, toggled };

    /// Every cell moved by `shift`.
    Railroad(const Plan& plan, Cell shift);

    void setFramesPerTile(int frames) { _framesPerTile = frames; }
    int framesPerTile() const { return _framesPerTile; }

    /// Where cars appear: the cell of the second tile entry.
    Cell start() const { return _start; }
    /// The school first, then the houses in the order of their stations.
    const std::vector<Station>& stations() const { return _stations; }
    int stationCount() const { return _stationCount; }
    const std::map<Cell, Tile>& tiles() const { return _tiles; }
    const std::vector<Car>& cars() const { return _cars; }

    /// A car for that station on the start tile, moving +col.
    const Car& addCar(int station);
    /// One frame for every car, the newest first. Cars that have arrived are taken off.
    std::vector<Arrival> step();
    /// Turns a switch over, unless a car is on it.
    Toggle toggle(Cell cell);

private:
    void moveOn(Car& car);

    std::map<Cell, Tile> _tiles;
    std::vector<Station> _stations;
    int _stationCount = 0;
    Cell _start;
    std::vector<Car> _cars;
    int _nextId = 0;
    int _framesPerTile = 32;
};

}  // namespace velko::razavadavudav
