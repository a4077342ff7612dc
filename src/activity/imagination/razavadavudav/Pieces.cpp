/*
 * The views that stand on the board, each built from the railroad's data and changed afterwards
 * only by switching which of its ready-made pictures is visible.
 */
#include "Pieces.h"

namespace velko::razavadavudav {
namespace {

/// Where each house's picture stands within its station.
constexpr std::array<Point, 6> HOME_OFFSET{{{0, 0}, {16, -24}, {0, 0}, {64, -32}, {0, 0}, {64, -32}}};

// The names stand in the order of the `Road` values, which index them; a new kind of road needs
// its entry at the same place.
constexpr std::string_view firstPicture(Road road) {
    constexpr std::array<std::string_view, 6> NAMES{"road_02",   "road_13",   "road_0302",
                                                    "road_1213", "road_0102", "road_2313"};
    return NAMES.at(static_cast<int>(road));
}

}  // namespace

RoadTile::RoadTile(Cell cell, Road road) : _cell(cell), _road(road) {
    _road1 = add<Image>(firstPicture(road));
    // A plain road keeps `_road2` null, which is how `changeDirection` knows that there is nothing
    // to turn.
    if (!isSwitch(road)) return;
    // The straight branch joins sides 0 and 2 for these two switches, and sides 1 and 3 for the
    // others.
    const bool alongColumns = road == Road::road0302 || road == Road::road0102;
    _road2 = add<Image>({.visible = false}, alongColumns ? "road_02" : "road_13");
}

void RoadTile::changeDirection() {
    if (!_road2) return;
    // The two start out opposite and flip together, so one of them shows at a time.
    _road1->setVisible(!_road1->visible());
    _road2->setVisible(!_road2->visible());
}

StationView::StationView(const Station& station, Color color) {
    footprint = {station.cell.col, station.cell.row};
    if (!station.number) {
        add<Image>("iso_school");
        return;
    }
    // The station number picks both the picture and its offset, so a seventh house would need an
    // entry in each; `at` throws without one.
    const int number = *station.number;
    add<Image>({.at = HOME_OFFSET.at(number), .tint = color}, textures("iso_home_").at(number));
}

Train::Train(const Car& car, Color color) : _id(car.id) {
    footprint = {car.cell.col, car.cell.row};
    // These indices are the ones `face` works out: 0 for +col, 1 for -col, 2 for +row, 3 for -row.
    for (const auto& [index, name] :
         std::array<std::pair<int, const char*>, 4>{{{0, "iso_car_forward_02"},
                                                     {1, "iso_car_backward_02"},
                                                     {2, "iso_car_forward_13"},
                                                     {3, "iso_car_backward_13"}}}) {
        _views[index] = createItem(texture(name));
        _views[index]->hitOpaquePixelsOnly();
    }
    setTint(color);
    face(car.speed);
}

void Train::face(Cell speed) {
    const int shown = speed.col == 1 ? 0 : speed.col == -1 ? 1 : speed.row == 1 ? 2 : 3;
    for (std::size_t i = 0; i < _views.size(); ++i) _views[i]->setVisible(static_cast<int>(i) == shown);
}

Stuff::Stuff(const std::string& name, Cell cell) {
    footprint = {cell.col, cell.row, 0, 0};
    setTouchable(false);
    add<Image>(name);
}

}  // namespace velko::razavadavudav
