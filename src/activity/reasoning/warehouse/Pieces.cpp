/*
 * Lays the deck as stacked layers of pictures and poses the crab, both from the cell geometry in
 * the header, so the artwork lies on the same grid that taps are read from.
 */
#include "Pieces.h"

namespace velko::warehouse {
namespace {

constexpr Color SEAT_TINT = 0xFFFF00;
constexpr double CRAB_FPS = 24;

}  // namespace

void addFloor(Node& layer, std::span<const Cell> cells, std::span<const Cell> seats) {
    const auto lay = [&layer](std::span<const Cell> where, std::string_view picture, Color tint = WHITE) {
        for (const Cell cell : where) {
            layer.add<Image>({.at = centerOf(cell), .anchor = CENTER, .tint = tint}, picture);
        }
    };
    // Each pass covers all cells before the next begins, so no cell's foam lies over a neighbour's
    // beams or house.
    lay(cells, "foam");
    lay(cells, "beams");
    lay(cells, "house");
    lay(seats, "ware", SEAT_TINT);
}

Worker::Worker(Cell cell) : Clip("crab_idle_", {.fps = CRAB_FPS}) {
    place({.at = spotIn(cell), .anchor = BOTTOM_CENTER});
}

void Worker::idle(Cell cell) {
    setFrames("crab_idle_");
    place({.at = spotIn(cell), .rotation = 0});
}

// Only poses the crab at the cell it leaves; the caller moves it.
void Worker::push(Cell from, Direction direction) {
    setFrames("crab_push_");
    place({.at = spotIn(from, direction), .rotation = angleOf(direction, Direction::up)});
}

}  // namespace velko::warehouse
