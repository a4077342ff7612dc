#include "Game.h"

#include <array>

#include "activity/common/Areas.h"
#include "engine/Random.h"

namespace velko::cookietrail {
namespace {

/// The walls' pictures are drawn for a screen this tall, centred on a lower one.
constexpr int MINE_HEIGHT = 960;
/// The width of each wall's picture: the least room that the board leaves beside it.
constexpr double WALL_WIDTH = 116;
constexpr double GAP = 8;

/// A thing of the mine for the room beside a wall, and how far down the room its middle stands.
struct MineThing {
    const char* name;
    double down;
};

constexpr std::array LEFT_THINGS{MineThing{"mine_rock", 0.3}, MineThing{"mine_crate", 0.62}};
constexpr std::array RIGHT_THINGS{MineThing{"mine_toolbox", 0.3}, MineThing{"mine_pick", 0.66}};

}  // namespace

Size Game::boardSize() {
    const double frame = PlayGround::FRAME_SIZE;
    return {COLS * TILE_SIZE + 2 * frame, ROWS * TILE_SIZE + 2 * frame};
}

double Game::boardScale() {
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    return boardSize().height > room ? room / boardSize().height : 1;
}

void Game::build() {
    add<Quad>({.alpha = 0}, stageRect().size());
    buildMine();
    _playGround = add<PlayGround>();
}

// The mine round the board: the track and the cart along the left wall, the timber and tools along the right,
// centred on the stage like the board. Where the board is drawn smaller, a few more things stand in the room
// between them and the board, each only where it fits whole.
void Game::buildMine() {
    const double top = static_cast<double>((scaledHeight() - MINE_HEIGHT) / 2);
    const Size stage{stageRect().width, static_cast<double>(scaledHeight())};
    add<Image>({.at = {0, top}, .touchable = false}, "mine_left");
    add<Image>({.at = {stage.width - WALL_WIDTH, top}, .touchable = false}, "mine_right");
    const double side = (stage.width - boardSize().width * boardScale()) / 2;
    const double below = BaseDashBoard::BOARD_HEIGHT;
    const auto stand = [&](const MineThing& thing, double left) {
        const Rect room{left, below, side - WALL_WIDTH - 2 * GAP, stage.height - below};
        if (room.width <= 0) return;
        const auto image = add<Image>({.anchor = CENTER, .touchable = false}, thing.name);
        image->fitInto(
            Rect{room.x, room.y + room.height * thing.down - room.width, room.width, 2 * room.width});
        if (image->scaleX() < 0.6) image->removeFromParent();
    };
    for (const MineThing& thing : LEFT_THINGS) stand(thing, WALL_WIDTH + GAP);
    for (const MineThing& thing : RIGHT_THINGS) stand(thing, stage.width - side + GAP);
}

void Game::prepare(int level) {
    _playGround->init(rng().pick(_levels.at(level - 1)));
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    _playGround->setScale(boardScale());
    _playGround->setPivot({COLS * TILE_SIZE / 2, ROWS * TILE_SIZE / 2});
    _playGround->setPosition({stageRect().width / 2, BaseDashBoard::BOARD_HEIGHT + std::floor(room / 2)});
}

void Game::init(int /*level*/) {
    _playGround->setTouchable(true);
}

}  // namespace velko::cookietrail
