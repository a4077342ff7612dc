#pragma once

#include <map>
#include <set>

#include "activity/imagination/razavadavudav/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::razavadavudav {

/// The switch settings that take a car from where it is to its own house: for each switch still ahead of it,
/// whether it must show its turning branch. None if no setting does.
inline std::optional<std::map<Cell, bool>> routeHome(const Railroad& railroad, const Car& car) {
    const auto& tiles = railroad.tiles();
    const auto entering = [](Road road, Cell speed) {
        if (road == Road::road0302) return Cell{1, 0};
        if (road == Road::road2313) return speed == Cell{0, 1} ? Cell{0, 1} : Cell{0, -1};
        return speed;
    };
    const auto turned = [](Road road) {
        switch (road) {
            case Road::road0302: return Cell{0, 1};
            case Road::road0102: return Cell{0, -1};
            default: return Cell{1, 0};
        }
    };
    struct Way {
        Cell cell;
        Cell speed;
        bool decided;
        std::map<Cell, bool> settings;
    };
    std::vector<Way> open{{car.cell, car.speed, car.counter >= railroad.framesPerTile() / 2, {}}};
    while (!open.empty()) {
        const Way way = open.back();
        open.pop_back();
        const auto found = tiles.find(way.cell);
        if (found == tiles.end()) continue;
        const Railroad::Tile& tile = found->second;
        if (tile.isArrival) {
            if (tile.statonNo == car.station) return way.settings;
            continue;
        }
        const bool choosing = isSwitch(tile.road) && !way.decided;
        for (const bool turning : choosing ? std::vector{true, false} : std::vector{false}) {
            Way branch = way;
            if (choosing) branch.settings[way.cell] = turning;
            const Cell speed = turning ? turned(tile.road) : way.speed;
            branch.cell = way.cell + speed;
            const auto ahead = tiles.find(branch.cell);
            branch.speed = ahead == tiles.end() ? speed : entering(ahead->second.road, speed);
            branch.decided = false;
            open.push_back(branch);
        }
    }
    return std::nullopt;
}

/// Sets each switch for the car that reaches it first, as soon as no car is on it.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    /// The settings that the cars on the board and the next one to come need, the oldest car first.
    static std::map<Cell, bool> needs(const Game& game) {
        std::vector<Car> cars = game.railroad().cars();
        if (!game.carsToCome().empty()) {
            cars.push_back({.id = -1, .station = game.carsToCome().front(), .cell = game.railroad().start()});
        }
        std::map<Cell, bool> needed;
        for (const Car& car : cars) {
            const auto settings = routeHome(game.railroad(), car);
            if (!settings) continue;
            for (const auto& [cell, turning] : *settings) needed.try_emplace(cell, turning);
        }
        return needed;
    }

private:
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        for (const auto& [cell, turning] : needs(game)) {
            const Railroad::Tile& tile = game.railroad().tiles().at(cell);
            if (tile.turning == turning || tile.train) continue;
            driver.tap(game.spotOf(cell));
            return;
        }
        driver.step();
    }
};

}  // namespace velko::razavadavudav
