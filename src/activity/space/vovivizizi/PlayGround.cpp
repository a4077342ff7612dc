/*
 * Draws a board and turns drags into moves on it. `init` builds the pieces from a layout, and a
 * release runs through `drop`, which asks the `Board`, moves the mirror and has `drawLasersPath`
 * redraw beams and sparks. That last step either gives touches back or schedules the win report.
 * `build` must have made the layers before `init` fills them.
 */
#include "PlayGround.h"

#include <numbers>

#include "activity/common/Drag.h"
#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::vovivizizi {
namespace {

/// The laser's nozzle lies this far above the bottom of its picture.
constexpr double OFFSET_Y = 5;
constexpr std::array<Color, COLORS> LASER_COLORS{0xFF0000, 0x00FF00};
/// A soft halo under the beam, so that it glows over the dark rock.
constexpr double GLOW_THICKNESS = 22;
constexpr double GLOW_ALPHA = 0.3;
constexpr double CORE_THICKNESS = 3;
constexpr double CORE_ALPHA = 0.7;
constexpr double RECEIVER_FPS = 12;
constexpr double CONTACT_FPS = 30;
constexpr Seconds REPORT_DELAY = 1s;

Point cornerOf(Cell cell) {
    return {cell.col * PlayGround::TILE_SIZE, cell.row * PlayGround::TILE_SIZE};
}

Point pointOf(const Spot& spot) {
    return spot.point(PlayGround::TILE_SIZE);
}

// Rounds down rather than towards zero: x = -10 gives column -1, which the board refuses, where a
// bare cast would give column 0.
Cell cellUnder(Point point) {
    return {static_cast<int>(std::floor(point.x / PlayGround::TILE_SIZE)),
            static_cast<int>(std::floor(point.y / PlayGround::TILE_SIZE))};
}

std::string indexed(std::string_view prefix, int type) {
    return std::string(prefix) + std::to_string(type);
}

}  // namespace

void PlayGround::build() {
    // The layers are stacked in the order they are added: tiles, beams, then pieces.
    _tileLayer = add<Node>({.touchable = false});
    _beams = add<Shape>({.touchable = false});
    _pieceLayer = add<Node>();
}

void PlayGround::init(const Layout& layout) {
    // Drops a win report still waiting from the board before.
    _round.cancel();
    _layout = layout;
    _board.emplace(layout);
    addTiles();

    // Sparks live in this layer beside lasers and mirrors, so both lists are emptied with it.
    _pieceLayer->removeChildren();
    _mirrors.clear();
    _contactMovies.clear();
    const std::vector<Texture> lasers = textures("laser_");
    for (const Laser& laser : _board->lasers()) {
        const auto piece =
            _pieceLayer->add<Image>({.at = pointOf(laser.spot), .touchable = false}, lasers.at(laser.type));
        // The pivot sits on the nozzle, so the picture turns about the point where the beam
        // starts.
        piece->setPivot({piece->width() / 2, piece->height() - OFFSET_Y});
        // Headings run clockwise in quarter turns from southEast: 0 gives -45 degrees, 1 gives 45.
        piece->setRotation(std::numbers::pi / 2 * static_cast<int>(laser.heading) - std::numbers::pi / 4);
    }
    // Added in board order, so one index serves both `_mirrors` and the board.
    for (int index = 0; index < std::ssize(_board->mirrors()); ++index) addMirror(index);
    for (const Receiver& receiver : _board->receivers()) {
        // Receivers share the tile layer, which `addTiles` empties, so they have to come after it.
        _tileLayer->add<Clip>({.at = pointOf(receiver.spot), .anchor = CENTER},
                              indexed("receiver_", receiver.type), Playback{.fps = RECEIVER_FPS});
    }
    drawLasersPath();
}

void PlayGround::addTiles() {
    _tileLayer->removeChildren();
    const int rows = _board->rows();
    const int cols = _board->cols();
    // Runs one cell past the grid on each side, and cells off it are drawn as holes: 4 rows by 5
    // columns make 6 by 7 tiles.
    for (int row = -1; row <= rows; ++row) {
        for (int col = -1; col <= cols; ++col) {
            const Cell cell{col, row};
            const bool ground = _board->tile(cell) != Board::NOT_TILE && !_board->isHole(cell);
            _tileLayer->add<Image>({.at = cornerOf(cell)}, ground ? "tile_ground" : "tile_hole");
        }
    }
}

void PlayGround::addMirror(int index) {
    const Mirror& mirror = _board->mirrors().at(index);
    const std::vector<Texture> pictures = textures("mirror_");
    const auto piece = _pieceLayer->add<Image>({.at = cornerOf(mirror.cell)}, pictures.at(mirror.type));
    _mirrors.push_back(piece);
    // Where the finger holds the mirror, so that the cell under the finger can be found where it lets go.
    const auto grip = std::make_shared<Point>();
    piece->listen(TOUCH_BEGAN, [this, grip, &piece = *piece](const Touch& touch) {
        *grip = piece.position() - touch.in(*this);
    });
    makeDraggable(*piece, {.onDrop = [this, index, grip, &piece = *piece]() -> std::optional<Point> {
                               // Undoes the grip to find the finger. A mirror at x = 128 held at
                               // 228 has a grip of -100; released at 200, it puts the finger at
                               // 300, in column 2, though its corner is still in column 1.
                               return drop(index, piece.position() - *grip);
                           },
                           // Back home after a refused drop.
                           .onRest =
                               [this](bool snapped) {
                                   if (!snapped) setTouchable(true);
                               },
                           .snapTime = 0s,
                           .returnTime = MOVE_TIME});
}

std::optional<Point> PlayGround::drop(int index, Point finger) {
    // Touches stay off while a refused mirror travels home, until `onRest` allows them again.
    // After an accepted drop, `drawLasersPath` decides.
    setTouchable(false);
    const Cell cell = cellUnder(finger);
    if (!_board->canMove(index, cell)) {
        playSound(SOUND_WRONG);
        return std::nullopt;
    }
    playSound(SOUND_SHUFFLE);
    // The board changes before the beams are redrawn, since they are traced from it.
    _board->move(index, cell);
    _mirrors.at(index)->setPosition(cornerOf(cell));
    drawLasersPath();
    return cornerOf(cell);
}

void PlayGround::drawLasersPath() {
    for (const Ptr<Clip>& clip : _contactMovies) clip->removeFromParent();
    _contactMovies.clear();
    _beams->clear();
    for (const Laser& laser : _board->lasers()) drawPath(laser, _board->laserPath(laser));
    // Unsolved boards take touches again; a solved one stays locked while the report waits.
    if (!_board->isSolved()) return setTouchable(true);
    setTouchable(false);
    _round.after(REPORT_DELAY, [this] { bubble(LEVEL_COMPLETE, {SUCCESS}); });
}

void PlayGround::drawPath(const Laser& laser, const std::vector<BeamPoint>& path) {
    std::vector<Point> points;
    for (const BeamPoint& point : path) points.push_back(pointOf(point.spot));
    const Color color = LASER_COLORS.at(laser.type);
    const Path beam = Path::polyline(points);
    // Laid from widest to narrowest, so the white core ends up on top of the colour and the halo.
    _beams->stroke(beam, {.color = color, .width = GLOW_THICKNESS, .alpha = GLOW_ALPHA});
    _beams->stroke(beam, {.color = color, .width = LASER_THICKNESS});
    _beams->stroke(beam, {.color = WHITE, .width = CORE_THICKNESS, .alpha = CORE_ALPHA});
    for (const BeamPoint& point : path) addContact(laser.type, point);
}

void PlayGround::addContact(int type, const BeamPoint& point) {
    std::string_view frames;
    switch (point.reach) {
        case Reach::reflected:
        case Reach::connected: frames = type == RED ? "reflect_red_" : "reflect_green_"; break;
        case Reach::blocked: frames = "block_"; break;
        // Start, straight, boundary and looped points get no spark.
        default: return;
    }
    // Sparks lie over the mirrors, and must let the touches through to them.
    _contactMovies.push_back(
        _pieceLayer->add<Clip>({.at = pointOf(point.spot), .anchor = CENTER, .touchable = false}, frames,
                               Playback{.fps = CONTACT_FPS}));
}

}  // namespace velko::vovivizizi
