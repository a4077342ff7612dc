/*
 * Draws the ruled board and its stones, and turns the end of a touch into the nearest crossing.
 * The wood, rim and lines are built once, while the stones sit in a node of their own above them,
 * so `clear` can empty the board without redrawing it. It knows no rules: the listener decides
 * whether a reported point counts and when to open the board again.
 */
#include "PlayGround.h"

#include <cmath>

#include "app/view/base/BaseDashBoard.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::koreanomok {
namespace {

constexpr Color BOARD_COLOR = 0xFAE89D;
constexpr double LINE_WIDTH = 2;
constexpr Color LINE_COLOR = 0x3B2A1A;
constexpr double STAR_RADIUS = 5;
/// The rim's lit and shaded edges, inside the board and clear of the outermost lines.
constexpr double RIM = 12;

}  // namespace

// Rounds down, so the board never outgrows the room: 650 units give 13 rows, 649 give 12.
int lineRows() {
    return static_cast<int>(std::floor((scaledHeight() - BaseDashBoard::BOARD_HEIGHT) / TILE_SIZE));
}

void PlayGround::build() {
    const Size area = size();
    const auto wood = add<Image>({.tint = BOARD_COLOR}, "board_wood");
    wood->tile(area);
    add<Image>({.touchable = false}, "board_edge")->nineSlice(area, {RIM, RIM, RIM, RIM});
    const auto lines = add<Shape>();
    lines->setTouchable(false);
    for (int row = 1; row < rows(); ++row) {
        lines->stroke(Path::line({TILE_SIZE, TILE_SIZE * row}, {TILE_SIZE * (cols() - 1), TILE_SIZE * row}),
                      {.color = LINE_COLOR, .width = LINE_WIDTH});
    }
    for (int col = 1; col < cols(); ++col) {
        lines->stroke(Path::line({TILE_SIZE * col, TILE_SIZE}, {TILE_SIZE * col, TILE_SIZE * (rows() - 1)}),
                      {.color = LINE_COLOR, .width = LINE_WIDTH});
    }
    // Small dots on a few crossings help the eye find its way on so large a board.
    const int points = rows() - 1;
    // The outer dots lie equally far from both ends: 12 rows of points give rows 3, 6 and 8, and
    // 24 columns give 6, 12 and 17.
    for (const int row : {points / 4, points / 2, points - 1 - points / 4}) {
        const int across = cols() - 1;
        for (const int col : {across / 4, across / 2, across - 1 - across / 4})
            lines->fill(Path::circle(centerOf({col, row}), STAR_RADIUS), {.color = LINE_COLOR});
    }
    _stones = add<Node>({.touchable = false});
    listen(TOUCH_ENDED, [this](const Touch& touch) {
        if (!touchable()) return;
        // Closed before the event goes out, so that a listener refusing the point can open the
        // board again; in the other order its opening would be undone.
        setTouchable(false);
        emit(TILE_SELECT, cellAt(touch.in(*this)));
    });
}

Cell PlayGround::cellAt(Point local) {
    // Crossings start one tile in, hence the -1. An x of 74 gives column 0 and 75 gives column 1,
    // while 20 gives -1, off the grid.
    return {static_cast<int>(std::floor(local.x / TILE_SIZE + 0.5)) - 1,
            static_cast<int>(std::floor(local.y / TILE_SIZE + 0.5)) - 1};
}

void PlayGround::addStone(Cell cell, int side) {
    _stones->add<Image>({.at = centerOf(cell), .anchor = CENTER},
                        side == PLAYER_TILE ? "ball_blue" : "ball_red");
}

void PlayGround::clear() {
    _stones->removeChildren();
}

int PlayGround::stonesShown() const {
    return static_cast<int>(_stones->children().size());
}

}  // namespace velko::koreanomok
