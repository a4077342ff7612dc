#pragma once

#include "Railroad.h"
#include "activity/common/IsoItem.h"

namespace velko::razavadavudav {

/// One tile of road, its picture's corner on the tile's projected corner. A switch shows its turning branch
/// or its straight one.
class RoadTile : public Node {
public:
    RoadTile(Cell cell, Road road);

    Cell cell() const { return _cell; }
    Road road() const { return _road; }
    /// Shows the other of a switch's two pictures; a switch starts on its first, the turning branch.
    void changeDirection();

private:
    Cell _cell;
    Road _road;
    Ptr<Image> _road1;
    Ptr<Image> _road2;
};

/// The school, or a house in the colour of its station.
class StationView : public IsoItem {
public:
    /// A house wears its station's colour.
    StationView(const Station& station, Color color);
};

/// A car, centred on its position, showing the picture of the way it goes.
class Train : public IsoItem {
public:
    explicit Train(const Car& car, Color color);

    /// Shows the picture of that way, in tiles: (1, 0) +col, (0, 1) +row, (0, -1) -row, (-1, 0) -col.
    void face(Cell speed);

    int id() const { return _id; }

private:
    int _id;
    std::array<Ptr<Image>, 4> _views;
};

/// A decoration; it takes no touches. Its footprint covers no tile, so that cars on the tiles around it
/// stand before or behind it as it needs.
class Stuff : public IsoItem {
public:
    Stuff(const std::string& name, Cell cell);
};

}  // namespace velko::razavadavudav
