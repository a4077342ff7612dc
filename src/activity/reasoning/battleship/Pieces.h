#pragma once

#include <optional>
#include <vector>

#include "Sea.h"
#include "engine/display/Image.h"

namespace velko::battleship {

/// Side of one cell, in field units.
inline constexpr double TILE_SIZE = 100;
inline constexpr double FIELD_SIZE = COLS * TILE_SIZE;

/// One ship's picture, turned as its berth says; its origin is its centre.
class Ship : public Node {
public:
    explicit Ship(Texture picture) : _picture(std::move(picture)) {}

    /// Its size in cells as drawn, untouched: one cell for every started 100 units.
    static Berth sizeOf(const Texture& picture);

    /// Turns the picture as the berth is turned, and centres it on the berth's cells.
    void showAt(const Berth& berth);
    /// The picture's extent as it is turned now.
    Size extent() const;
    bool isTurned() const { return _turned; }
    void setSelected(bool selected);

protected:
    void build() override;

private:
    Texture _picture;
    Ptr<Image> _image;
    bool _turned = false;
};

/// One side's 6 × 6 sea on the screen: water, ships and the markers of shots. The player's shows its ships
/// and lets them be dragged and turned until `start`; the computer's hides each ship until it sinks.
class BattleField : public Node {
public:
    /// With a fresh random placement of the ships of every "ship" picture.
    explicit BattleField(bool isNPC);

    bool isNPC() const { return _isNPC; }
    const Sea& sea() const { return _sea; }
    int tilesUnderShips() const { return _sea.tilesUnderShips(); }
    /// Whether a drop or a turn is still being checked.
    bool isBusy() const { return _isBusy; }
    const std::vector<Ptr<Ship>>& ships() const { return _ships; }
    /// The ship the player touched last.
    std::optional<int> selected() const { return _currShip; }
    /// The cell the current shot at this field aims at.
    Cell target() const { return _target; }
    void setTarget(Cell cell) { _target = cell; }

    /// Ends the placement: the ship cells count, and no ship stays selected.
    void start();
    /// Turns the selected ship, if the turn leaves it inside and clear of the others; beeps with none.
    void rotateShip();
    /// Resolves a shot at a cell not yet shot: says whether it hit. A hidden ship that has sunk comes into
    /// view.
    bool resolve(Cell cell);
    /// Puts a marker on a cell, above the ships.
    void show(Cell cell, const Ptr<Node>& marker);

    /// Where a cell's centre lies, in field units.
    static Point centerOf(Cell cell) {
        return {cell.col * TILE_SIZE + TILE_SIZE / 2, cell.row * TILE_SIZE + TILE_SIZE / 2};
    }

protected:
    void build() override;

private:
    void addWater();
    void listenToShip(int index);
    void select(int index);
    void dropShip(int index);
    /// Takes the berth if it is free; otherwise shows it for a moment and goes back to the last one.
    void check(int index, const Berth& berth);

    bool _isNPC;
    Sea _sea;
    std::vector<Ptr<Ship>> _ships;
    Ptr<Node> _shipLayer;
    Ptr<Node> _markers;
    std::optional<int> _currShip;
    Point _startPosition;
    Cell _target;
    bool _isBusy = false;
};

}  // namespace velko::battleship
