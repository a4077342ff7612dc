#pragma once

#include <algorithm>
#include <functional>

#include "activity/reasoning/battleship/Game.h"
#include "drive/ScriptedPlayer.h"
#include "engine/ui/Button.h"

namespace velko::battleship {

/// Where the fleet hides best: apart, and away from the edges, so that every hit leaves the computer many
/// cells of water around it to try.
inline const std::vector<Berth> HIDING_PLACES{Berth{{1, 1}, 4, 1}, Berth{{0, 3}, 3, 1}, Berth{{1, 5}, 3, 1},
                                              Berth{{4, 3}, 2, 1}};

/// What the player sees of the computer's sea: hits, misses and the ships that have sunk.
struct SeaView {
    Grid<Tile> shown{COLS, ROWS, Tile::water};
    std::vector<Berth> sunk;
    std::vector<Berth> afloat;  ///< sizes only

    /// A ship counts as sunk once all its cells are hit, which is when the computer's sea shows it.
    static SeaView of(const Sea& sea) {
        SeaView view;
        for (const Cell cell : view.shown.cells()) {
            if (sea.isShot(cell)) view.shown[cell] = sea.at(cell);
        }
        for (const Berth& ship : sea.ships()) {
            const auto cells = ship.cells();
            const bool sunk =
                std::ranges::all_of(cells, [&](Cell cell) { return sea.at(cell) == Tile::fire; });
            (sunk ? view.sunk : view.afloat).push_back(ship);
        }
        return view;
    }

    bool isOpenHit(Cell cell) const {
        return shown[cell] == Tile::fire &&
               std::ranges::none_of(sunk, [cell](const Berth& ship) { return ship.covers(cell); });
    }
    bool mayHoldShip(Cell cell) const { return shown[cell] == Tile::water || isOpenHit(cell); }

    /// The cell not yet shot that the most places of the ships still afloat would cover, those through an
    /// open hit counting far more.
    Cell bestShot() const {
        constexpr int NEAR_HIT = 40;
        Grid<int> weight(COLS, ROWS, 0);
        for (const Berth& size : afloat) {
            for (const Berth& shape : {size.at({}), size.at({}).turn()}) {
                for (const Cell anchor : shown.cells()) {
                    const Berth place = shape.at(anchor);
                    if (!place.isInsideSea()) continue;
                    const auto cells = place.cells();
                    if (!std::ranges::all_of(cells, [this](Cell cell) { return mayHoldShip(cell); }))
                        continue;
                    const int hits = static_cast<int>(
                        std::ranges::count_if(cells, [this](Cell cell) { return isOpenHit(cell); }));
                    for (const Cell cell : cells) weight[cell] += 1 + NEAR_HIT * hits;
                }
            }
        }
        Cell best{-1, -1};
        for (const Cell cell : shown.cells()) {
            if (shown[cell] != Tile::water) continue;
            if (best.col < 0 || weight[cell] > weight[best]) best = cell;
        }
        return best;
    }
};

/// Hides the fleet apart from itself and from the edges, and hunts: each shot goes where the ships that are
/// left could lie in the most ways, next to an open hit whenever there is one.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 40s; }

private:
    /// Enough to bring any placement into the plan; a play that needs more starts where the ships lie.
    static constexpr int MAX_MOVES = 16;

    void turn(Game& game) override {
        if (game.isPlacing()) return arrange(game);
        const BattleField& enemy = game.enemyField();
        if (!enemy.takesTouches()) return;
        const Cell target = SeaView::of(enemy.sea()).bestShot();
        if (target.col >= 0) driver.tap(game.stagePointOf(enemy, target));
    }

    void arrange(Game& game) {
        const BattleField& field = game.myField();
        if (&field != _field) {
            _field = &field;
            _moves = 0;
        }
        if (field.isBusy() || !game.startButton().takesTouches()) return;
        if (_moves < MAX_MOVES && moveTowardsPlan(game)) {
            ++_moves;
            return;
        }
        driver.tap(game.startButton());
    }

    /// One drag or turn that brings the fleet nearer to its hiding places; false when none is left to make.
    bool moveTowardsPlan(const Game& game) {
        const BattleField& field = game.myField();
        const Sea& sea = field.sea();
        const auto& ships = sea.ships();
        if (ships.size() != HIDING_PLACES.size()) return false;
        const auto inPlace = [&](int i) {
            return ships[i].anchor == HIDING_PLACES[i].anchor && ships[i].turned == HIDING_PLACES[i].turned;
        };
        const auto freeAnchor = [&](int i,
                                    const std::function<bool(const Berth&)>& also) -> std::optional<Cell> {
            for (const Cell cell : Grid<Tile>(COLS, ROWS).cells()) {
                const Berth place = ships[i].at(cell);
                if (sea.canBerth(i, place) && also(place)) return cell;
            }
            return std::nullopt;
        };
        for (int i = 0; i < std::ssize(ships); ++i) {
            const Berth& plan = HIDING_PLACES[i];
            if (inPlace(i)) continue;
            if (ships[i].cols * ships[i].rows != plan.cols * plan.rows) return false;
            if (ships[i].turned != plan.turned) {
                if (sea.canBerth(i, ships[i].turn())) {
                    driver.tap(game.stagePointOf(field, ships[i].anchor));
                    driver.tap(game.rotateButton());
                    return true;
                }
                const auto room =
                    freeAnchor(i, [&](const Berth& place) { return sea.canBerth(i, place.turn()); });
                if (room) return drag(game, i, *room);
                return clearRoomToTurn(game, i);
            }
            if (sea.canBerth(i, plan)) return drag(game, i, plan.anchor);
        }
        // Each ship is barred from its place: move one that stands in another's way.
        for (int i = 0; i < std::ssize(ships); ++i) {
            if (inPlace(i)) continue;
            for (int other = 0; other < std::ssize(ships); ++other) {
                if (other == i || !ships[other].overlaps(HIDING_PLACES[i])) continue;
                const auto room =
                    freeAnchor(other, [&](const Berth& place) { return !place.overlaps(HIDING_PLACES[i]); });
                if (room) return drag(game, other, *room);
            }
        }
        return false;
    }

    /// Moves away a ship that stands where ship `index` could turn with the fewest others in the way.
    bool clearRoomToTurn(const Game& game, int index) {
        const Sea& sea = game.myField().sea();
        const auto& ships = sea.ships();
        std::optional<Berth> best;
        std::vector<int> bestBlockers;
        for (const Cell cell : Grid<Tile>(COLS, ROWS).cells()) {
            const Berth place = ships[index].at(cell);
            if (!place.isInsideSea() || !place.turn().isInsideSea()) continue;
            std::vector<int> blockers;
            for (int other = 0; other < std::ssize(ships); ++other) {
                if (other != index && (ships[other].overlaps(place) || ships[other].overlaps(place.turn())))
                    blockers.push_back(other);
            }
            if (!best || blockers.size() < bestBlockers.size()) {
                best = place;
                bestBlockers = blockers;
            }
        }
        if (!best || bestBlockers.empty()) return false;
        const int blocker = bestBlockers.front();
        for (const Cell cell : Grid<Tile>(COLS, ROWS).cells()) {
            const Berth place = ships[blocker].at(cell);
            if (sea.canBerth(blocker, place) && !place.overlaps(*best) && !place.overlaps(best->turn()))
                return drag(game, blocker, cell);
        }
        return false;
    }

    bool drag(const Game& game, int ship, Cell to) {
        const BattleField& field = game.myField();
        driver.drag(
            0.4s, {game.stagePointOf(field, field.sea().ships()[ship].anchor), game.stagePointOf(field, to)});
        return true;
    }

    const BattleField* _field = nullptr;
    int _moves = 0;
};

}  // namespace velko::battleship
