#include "Game.h"

#include <algorithm>

#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/GameFolder.h"

namespace velko::mosaicartist {
namespace {

constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
/// The backing board reaches this far round the mosaic, and the tray this far round its tiles: both lie in
/// their frame's band, under the pieces.
constexpr double BOARD_MARGIN = 14;
constexpr Borders BOARD_BORDERS{BOARD_MARGIN, BOARD_MARGIN, BOARD_MARGIN, BOARD_MARGIN};
constexpr double TRAY_MARGIN = 16;
/// Below its tiles the tray keeps only a lip.
constexpr double TRAY_LIP = 6;
/// Kept free above the board's rim, under the dashboard's boxes, and below the tray's lip, above the bottom
/// edge, so that neither seems to run on beyond them.
constexpr double AIR = 8;
constexpr Borders TRAY_BORDERS{TRAY_MARGIN, TRAY_MARGIN, TRAY_MARGIN, TRAY_LIP};

}  // namespace

void Game::build() {
    _board = add<Image>({.touchable = false}, "mosaic_board");
    _tray = add<Image>({.touchable = false}, "mosaic_tray");
    _playground = add<PlayGround>({.touchable = false});
    _playground->standOn(_board, _tray);
}

void Game::prepare(int level) {
    const std::vector<std::vector<Plan>>& plans = sharedByActivity<Plans>().byPosition;
    const std::vector<Plan>& group = plans.at(std::clamp<std::size_t>(level, 0, plans.size() - 1));
    PlayGround& board = *_playground;
    board.setTouchable(false);
    board.setScale(1);
    board.init(rng().pick(group));
    // The board's rim above the mosaic and the tray's lip below it are seen too: all of it lies below the
    // dashboard, in the middle of the room, with air above and below; a board too high for that shrinks.
    const double free = scaledHeight() - TOP;
    const Size size = board.bounds().size();
    const double drawn = size.height + BOARD_MARGIN + TRAY_LIP;
    const double scale = drawn > free - 2 * AIR ? (free - 2 * AIR) / drawn : 1;
    board.setScale(scale);
    board.setPosition({std::floor((stageRect().width - size.width * scale) / 2),
                       TOP + BOARD_MARGIN * scale + std::floor((free - drawn * scale) / 2)});
    frame(board.mosaic().plan(), scale);
}

// The board and the tray are not the playground's, so that they leave its size, and with it the layout, as
// the pieces alone make it.
void Game::frame(const Plan& plan, double scale) {
    const Point corner = _playground->position();
    const Size grid{static_cast<double>(plan.cols * TILE_SIZE), static_cast<double>(plan.rows * TILE_SIZE)};
    _board->nineSlice({grid.width + 2 * BOARD_MARGIN, grid.height + 2 * BOARD_MARGIN}, BOARD_BORDERS);
    _board->place({.at = corner - Point{BOARD_MARGIN, BOARD_MARGIN} * scale, .scale = scale});

    const auto count = static_cast<double>(plan.movables.size());
    const double row = PlayGround::TRAY_GAP * (count - 1) + TILE_SIZE * count;
    const double left = std::floor(grid.width / 2) - std::floor(row / 2);
    _tray->nineSlice({row + 2 * TRAY_MARGIN, TILE_SIZE + TRAY_MARGIN + TRAY_LIP}, TRAY_BORDERS);
    _tray->place({.at = corner + Point{left - TRAY_MARGIN, grid.height + TILE_SIZE - TRAY_MARGIN} * scale,
                  .scale = scale});
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

void Game::stop() {
    BaseGame::stop();
    _playground->stop();
}

}  // namespace velko::mosaicartist
