#pragma once

#include "Pieces.h"
#include "activity/common/IsoGrid.h"

namespace velko::razavadavudav {

/// A tap chose the switch at that cell. Does not bubble.
inline constexpr Event<Cell> SELECT_TILE{"select_tile"};

/// The isometric board: the ground, the road tiles with a shaded spot on each switch, and the school,
/// houses, decorations and cars in their depth order. A tile's projected corner is the top corner of the
/// box of its picture.
class PlayGround : public Node {
public:
    static constexpr Size TILE{128, 64};

    const IsoGrid& grid() const { return _iso; }
    /// The projected corner of a tile.
    Point cornerOf(Cell cell) const { return _iso.screenOf(cell); }

    /// Screen units a car goes in a frame; it fixes the frames that a car spends on a tile.
    void setPixelSpeed(int speed);
    int pixelSpeed() const { return _pixelSpeed; }
    int maxCount() const { return _maxCount; }

    /// Takes every tile, spot and piece away; the ground stays.
    void reset();
    void addTile(const Ptr<RoadTile>& tile);
    /// On its tile, shifted by `offset`; one whose picture would cross a side of the screen is drawn in from
    /// it.
    void addStation(const Ptr<StationView>& station, Point offset);
    void addStuff(const Ptr<Stuff>& stuff, Point offset);
    void addTrain(const Ptr<Train>& train, const Car& car);
    /// Puts the car where its counter has taken it along its way, and sorts the pieces anew.
    void moveTrain(Train& train, const Car& car);
    void removeTrain(Train& train);
    /// Puts the school, the houses, the decorations and the cars in their depth order.
    void sortItems() { sortAllItems(_items, *_itemLayer); }
    /// A tick or a cross that rises from the tile's corner.
    void showResult(Cell cell, bool isCorrect);

    const Node& tiles() const { return *_tileLayer; }
    /// The shaded spots of the switches, which take the taps.
    const Node& spots() const { return *_spotLayer; }
    const std::vector<Ptr<IsoItem>>& items() const { return _items; }

private:
    void build() override;
    void addItem(const Ptr<IsoItem>& item, Point at);

    IsoGrid _iso{TILE.width};
    int _pixelSpeed = 4;
    double _isoSpeed = 0;
    int _maxCount = 32;
    Ptr<Node> _tileLayer;
    Ptr<Node> _spotLayer;
    Ptr<Node> _itemLayer;
    Ptr<Node> _signLayer;
    std::vector<Ptr<IsoItem>> _items;
};

}  // namespace velko::razavadavudav
