/*
 * Shows a board, lets its wooden tiles be dragged and walks the king home once the path is joined.
 * A touch runs through `onTouchBlock` to `moveBlock`, which changes `_board` at once and then
 * animates the block; when the slide ends, `checkLevelComplete` either takes touches again or
 * starts `walk`. `_isPlaying` stays false from the slide to that check, and through a walk until
 * `start` is called again. A block shares its index with its tile in `_board`.
 */
#include "PlayGround.h"

#include <cmath>

#include "app/controller/SoundManager.h"
#include "engine/input/Touch.h"

namespace velko::vizuzeriva {
namespace {

constexpr Seconds END_SEGMENT = 0.2s;
constexpr Seconds TILE_SEGMENT = 0.4s;
constexpr Seconds FADE_TIME = 0.2s;
constexpr Seconds BONUS_FLIGHT = 0.5s;
constexpr double KING_FPS = 6;
constexpr double HALF = TILE_SIZE / 2.0;

Point cornerOf(Cell cell) {
    return {static_cast<double>(cell.col * TILE_SIZE), static_cast<double>(cell.row * TILE_SIZE)};
}
Point centerOf(Cell cell) {
    return cornerOf(cell) + Point{HALF, HALF};
}
/// The middle of a tile's side.
Point sideOf(Cell cell, int side) {
    return centerOf(cell) + unitVector(directionOf(side)) * HALF;
}
// The smaller side comes first, so sides 2 and 0 give "path_0_2" in either order; a start tile
// that opens right gives "path_2_@".
std::string pathName(const Tile& tile) {
    if (!tile.isPath()) return "path_" + std::to_string(tile.isStart() ? tile.dir2 : tile.dir1) + "_@";
    return "path_" + std::to_string(std::min(tile.dir1, tile.dir2)) + "_" +
           std::to_string(std::max(tile.dir1, tile.dir2));
}

}  // namespace

void Block::init(const Tile& tile, const Texture& bonus) {
    // A bonus may still be flying off from the last layout.
    cancel();
    removeChildren();
    // Only a path tile sets this again below, so without the reset a reused block could report a
    // bonus whose image is gone.
    _bonus.reset();
    add<Image>(tile.moveable ? "wood_plate" : "island");
    if (!tile.isStart() && !tile.isEnd() && !tile.isPath()) return;
    add<Image>(pathName(tile));
    if (tile.isStart()) {
        // Against the side the way leaves by, not turned.
        const Point at = Point{HALF, HALF} - unitVector(directionOf(tile.dir2)) * (HALF - 30);
        add<Image>({.at = at, .anchor = CENTER}, "path_departure");
    } else if (tile.isEnd()) {
        // The offset is 64 / 2 - 12 = 20, away from the open side: a tile open on the left has its
        // marker at x = 64 + 20 = 84.
        const Point at = Point{HALF, HALF} - unitVector(directionOf(tile.dir1)) * (HALF / 2 - 12);
        add<Image>({.at = at, .anchor = CENTER, .rotation = tile.dir1 * PI / 2}, "path_home");
    } else {
        _bonus = add<Image>({.at = {HALF, HALF}, .anchor = CENTER}, bonus);
    }
}

bool Block::getBonus() {
    if (!_bonus) return false;
    // `_bonus` is emptied before the flight starts, so `hasBonus` is false at once and later
    // updates of the walk can't score it twice. The image itself stays a child until the tween
    // ends.
    Image& bonus = *std::exchange(_bonus, nullptr);
    tween(bonus, BONUS_FLIGHT).by(Y, -TILE_SIZE).to(ALPHA, 0).by(ROTATION, 2 * PI).then([&bonus] {
        bonus.removeFromParent();
    });
    return true;
}

void King::build() {
    // The order must follow the side numbers, 0 left to 3 down, since `play` uses a side as an
    // index into `_clips`.
    for (const char* name : {"knight_left_", "knight_back_", "knight_right_", "knight_front_"}) {
        _clips.push_back(
            add<Clip>({.anchor = BOTTOM_CENTER, .visible = false}, name, Playback{.fps = KING_FPS}));
    }
    play(DOWN);
}

void King::play(int side) {
    _facing = side;
    for (int clip = 0; clip < std::ssize(_clips); ++clip) {
        Clip& shown = *_clips[clip];
        shown.setVisible(clip == side);
        clip == side ? shown.play() : shown.stop();
    }
}

void PlayGround::build() {
    add<Image>({.at = {-FRAME_SIZE, -FRAME_SIZE}}, "tex_frame")
        ->nineSlice({SIZE + 2 * FRAME_SIZE, SIZE + 2 * FRAME_SIZE},
                    {FRAME_SIZE * 2, FRAME_SIZE * 2, FRAME_SIZE * 2, FRAME_SIZE * 2});
    add<Image>({.touchable = false}, "tex_water")->tile({SIZE, SIZE});
    _tiles = add<Node>();
    _king = add<King>({.touchable = false});
    _bonuses = textures("bonus_");
}

void PlayGround::init(const Board& board) {
    // Comes first because the callbacks of a running slide or walk act on the board and blocks
    // replaced below.
    _moving.cancel();
    _board = board;
    _chainedBlocks.clear();
    _tiles->removeChildren();
    const int count = std::ssize(board.tiles());
    // Blocks are kept for later layouts: after one of 12 tiles, a layout of 9 uses the first 9 and
    // leaves the others undisplayed. Listening where a block is made gives it one listener,
    // however often `init` runs.
    while (std::ssize(_blocks) < count) {
        const int index = std::ssize(_blocks);
        Block& block = *_blocks.emplace_back(make<Block>());
        listen(block, TOUCH_MOVED,
               [this, index](const Touch& touch) { onTouchBlock(index, touch.in(*this)); });
    }
    for (int index = 0; index < count; ++index) {
        const Tile& tile = board.tile(index);
        Block& block = *_blocks[index];
        block.init(tile, _bonuses.at(_nextBonus));
        // Only path tiles use up a bonus picture. The count wraps round and carries on into the
        // next layout.
        if (tile.isPath()) _nextBonus = (_nextBonus + 1) % _bonuses.size();
        block.setPosition(cornerOf(tile.cell));
        block.setTouchable(tile.moveable);
        _tiles->addChild(_blocks[index]);
    }
    _king->setPosition(centerOf(board.tile(board.start()).cell));
    _king->play(DOWN);
    _king->setAlpha(0);
    _moving.tween(*_king, FADE_TIME).to(ALPHA, 1);
    _isPlaying = false;
}

void PlayGround::onTouchBlock(int index, Point at) {
    if (!_isPlaying) return;
    // `floor` matters left of and above the board: x = -10 gives column -1, which is refused,
    // where a plain cast would give column 0.
    const Cell cell{static_cast<int>(std::floor(at.x / TILE_SIZE)),
                    static_cast<int>(std::floor(at.y / TILE_SIZE))};
    // Nothing happens while the finger is over the tile's own cell or further than one cell away.
    if (_board.canSlide(index, cell)) moveBlock(index, cell);
}

void PlayGround::moveBlock(int index, Cell to) {
    _isPlaying = false;
    _board.slide(index, to);
    _moving.tween(*_blocks[index], MOVE_TIME).moveTo(cornerOf(to)).ease(ease::cubicIn).then([this] {
        checkLevelComplete();
    });
}

void PlayGround::checkLevelComplete() {
    const std::vector<int> trace = _board.trace();
    if (trace.back() != _board.end()) {
        _isPlaying = true;
        return;
    }
    walk(trace);
}

void PlayGround::walk(const std::vector<int>& trace) {
    _chainedBlocks = trace;
    // The steps are queued now and run later, so the lambdas capture `side` and `exit` by value.
    Timeline& walk = _moving.timeline();
    const Tile& start = _board.tile(trace.front());
    const Point from = centerOf(start.cell);
    _king->setPosition(from);
    walk.call([this, side = start.dir2] { _king->play(side); });
    walk.add(*_king, END_SEGMENT).moveTo(sideOf(start.cell, start.dir2)).ease(ease::linear);
    int entry = oppositeSide(start.dir2);
    // The first and last tiles have half segments of their own: for a trace of four tiles this
    // loop handles steps 1 and 2.
    for (std::size_t step = 1; step + 1 < trace.size(); ++step) {
        const Tile& tile = _board.tile(trace[step]);
        const int exit = tile.exitFrom(entry);
        walk.call([this, exit] { _king->play(exit); });
        Tween& segment = walk.add(*_king, TILE_SEGMENT).ease(ease::linear);
        if (exit == oppositeSide(entry)) {
            segment.moveTo(sideOf(tile.cell, exit));
        } else {
            // A quarter circle about the corner where the two sides meet.
            const Point center = sideOf(tile.cell, entry) + (sideOf(tile.cell, exit) - centerOf(tile.cell));
            // On cell {0, 0}, from LEFT to DOWN, the centre is {0, 128}, `in` is {0, -64} and
            // `out` is {64, 0}: the angle goes from -PI / 2 to 0, a quarter turn.
            const Point in = sideOf(tile.cell, entry) - center;
            const Point out = sideOf(tile.cell, exit) - center;
            const double fromAngle = std::atan2(in.y, in.x);
            double turn = std::atan2(out.y, out.x) - fromAngle;
            // `atan2` jumps at PI, so the raw difference may go the long way round. From DOWN to
            // RIGHT it is -PI / 2 - PI = -3 PI / 2, which becomes PI / 2 after adding 2 PI.
            if (turn > PI) turn -= 2 * PI;
            if (turn < -PI) turn += 2 * PI;
            segment.along(Arc{.center = center, .radius = HALF, .from = fromAngle, .to = fromAngle + turn});
        }
        segment.onUpdate([this](double) { pickBonus(); });
        entry = oppositeSide(exit);
    }
    const Tile& end = _board.tile(trace.back());
    // He faces away from the side he enters by: through LEFT he looks RIGHT.
    walk.call([this, side = oppositeSide(end.dir1)] { _king->play(side); });
    walk.add(*_king, END_SEGMENT).moveTo(centerOf(end.cell)).ease(ease::linear);
    walk.add(*_king, FADE_TIME).to(ALPHA, 0);
    // Reported only after the fade, with touches still off.
    walk.call([this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

void PlayGround::pickBonus() {
    const Point at = _king->position();
    const Cell cell{static_cast<int>(std::floor(at.x / TILE_SIZE)),
                    static_cast<int>(std::floor(at.y / TILE_SIZE))};
    for (const int index : _chainedBlocks) {
        if (_board.tile(index).cell != cell || !_blocks[index]->hasBonus()) continue;
        // A bend still passes close enough: its arc comes within 64 * sqrt(2) - 64, about 26.5, of
        // the middle, under the limit of 32.
        if (distance(at, centerOf(cell)) > BONUS_DISTANCE) continue;
        _blocks[index]->getBonus();
        bubble(UPDATE_SCORE, {SUCCESS});
    }
}

}  // namespace velko::vizuzeriva
