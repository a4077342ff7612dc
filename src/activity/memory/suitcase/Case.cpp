/*
 * Builds a suitcase half as a card with two faces about a hinge at x 0: the inside with its floor
 * on the front, the shell on the back, on the opposite side of the hinge. Things, marker and cells
 * all use the floor's coordinates, so `cellAt` and `centerOf` agree however the half is placed.
 */
#include "Case.h"

#include "engine/display/Shape.h"

namespace velko::suitcase {
namespace {

constexpr Color FORE_COLOR = 0xF8C209;
constexpr Color BACK_COLOR = 0xDF9E19;
constexpr Color FRAME_COLOR = 0x6A4D04;
constexpr double PARTITION_THICKNESS = 10;
constexpr double CORNER = 12;
constexpr Filter SHADOW = Filter::dropShadow({7, 7}, 2, 0.5);

// Column 1 of row 0 has its centre at (192, 64).
Point centerOf(Cell cell) {
    return {(cell.col + 0.5) * LeftCase::TILE_SIZE, (cell.row + 0.5) * LeftCase::TILE_SIZE};
}

}  // namespace

Ptr<Node> LeftCase::addFace(Node& side, Hinge hinge) {
    const Size outer = size();
    // With the hinge on the right the face runs from minus its width to 0, otherwise from 0 to its
    // width.
    const auto face = side.add<Node>({.at = {hinge == Hinge::right ? -outer.width : 0, 0}});
    face->add<Shape>()->fill(Path::rect({{}, outer}, CORNER), {FRAME_COLOR});
    // The handle stands out from the side away from the hinge.
    const auto handle = face->add<Image>({.tint = FRAME_COLOR}, "icon_handle");
    const double handleY = (outer.height - handle->height()) / 2;
    if (hinge == Hinge::right) {
        handle->place({.at = {-handle->width(), handleY}});
    } else {
        // Mirrored by the scale of -1, the handle is drawn leftwards from its position, so it is
        // placed its own width beyond the edge.
        handle->place({.at = {outer.width + handle->width(), handleY}});
        handle->setScale(-1, 1);
    }
    return face;
}

void LeftCase::build() {
    FlipCard::build();
    const auto inside = addFace(front(), _hinge);
    inside->setFilter(SHADOW);
    _floor = inside->add<Node>({.at = {FRAME, FRAME}});
    const Size floorSize{_cols * TILE_SIZE, _rows * TILE_SIZE};
    auto& lining = *_floor->add<Shape>();
    lining.fill(Path::rect({{}, floorSize}, CORNER / 2), {FORE_COLOR});
    // Partitions stand only between cells, centred on the border: three columns get two, at x 123
    // to 133 and 251 to 261.
    for (int col = 1; col < _cols; ++col) {
        lining.fill(
            Path::rect({col * TILE_SIZE - PARTITION_THICKNESS / 2, 0, PARTITION_THICKNESS, floorSize.height}),
            {BACK_COLOR});
    }
    for (int row = 1; row < _rows; ++row) {
        lining.fill(
            Path::rect({0, row * TILE_SIZE - PARTITION_THICKNESS / 2, floorSize.width, PARTITION_THICKNESS}),
            {BACK_COLOR});
    }
    // Added after the lining so that the things lie over it, with the marker above them.
    _items = _floor->add<Node>();
    _marker = _floor->add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_anchor");
    // The shell, which shows when the half lies turned over on the other half.
    addFace(back(), _hinge == Hinge::right ? Hinge::left : Hinge::right)
        ->add<Image>({.at = {size().width / 2, size().height / 2}, .anchor = CENTER, .touchable = false},
                     "case_shell");
}

std::optional<Cell> LeftCase::cellAt(Point onStage) const {
    const Point local = _floor->fromStage(onStage);
    const Cell cell{static_cast<int>(std::floor(local.x / TILE_SIZE)),
                    static_cast<int>(std::floor(local.y / TILE_SIZE))};
    // The frame is not part of the floor: a point on its left or top side gives a negative
    // coordinate, and on three columns x 384 gives column 3, which is refused. The point (200,
    // 100) gives column 1, row 0.
    if (local.x < 0 || local.y < 0 || cell.col >= _cols || cell.row >= _rows) return std::nullopt;
    return cell;
}

// By value: the parent it leaves may hold the only other reference.
void LeftCase::addItem(Ptr<Node> item, Cell cell) {  // NOLINT(performance-unnecessary-value-param)
    item->removeFromParent();
    // The thing now belongs to this half and turns with it.
    _items->addChild(item);
    item->setPosition(centerOf(cell));
    _marker->setVisible(false);
}

void LeftCase::showMarker(Cell cell) {
    _marker->place({.at = centerOf(cell), .visible = true});
    _marker->bringToFront();
}

}  // namespace velko::suitcase
