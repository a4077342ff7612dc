#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "activity/common/Drag.h"
#include "app/util/Strings.h"
#include "app/view/base/Backdrop.h"

namespace velko::pictureblock {
namespace {

/// The inner rectangle of each frame, in the name order of their textures, over which the picture lies.
constexpr std::array<Rect, 4> SCALE9_COORDS{
    {{24, 25, 98, 98}, {20, 20, 96, 96}, {25, 24, 98, 98}, {21, 21, 97, 97}}};
/// The grid begins half a cell in from the picture's corner, so that its border is never cut.
constexpr double GRID_INSET = BLOCK_SIZE / 2.0;
constexpr double GRID_SIZE = COLUMNS * BLOCK_SIZE;
/// Kept free above and below the frame on a screen too short for it.
constexpr double FRAME_MARGIN = 8;
constexpr int TRAY_COLUMNS = 2;
/// Between the tray and the frame, the dashboard and the screen's edges.
constexpr double TRAY_GAP = 4;
constexpr Seconds FLY_STAGGER = 0.05s;
constexpr Seconds GROW_TIME = 0.1s;
constexpr double FIRST_BLIND = 0.5;
constexpr double BLIND_STEP = 0.25;
/// The frame and the tray hang a little off the wall.
constexpr Filter HUNG = Filter::dropShadow({6, 10}, 14, 0.45);
constexpr Borders TRAY_BORDERS{20, 20, 20, 20};
constexpr Borders PLACE_BORDERS{16, 16, 16, 16};
/// Left round a piece waiting in its place, in the space of the pieces.
constexpr double PLACE_MARGIN = 12;

std::vector<std::string> readCandidates() {
    std::vector<std::string> names = splitTrimmed(dataXML().text("candidates"));
    if (names.front().empty()) throw DataError("the data file names no pictures");
    return names;
}

Borders bordersOf(const Texture& frame, const Rect& inner) {
    return {inner.x, inner.y, frame.width() - inner.right(), frame.height() - inner.bottom()};
}

}  // namespace

void Game::build() {
    _cuts = readPieceSets(dataXML());
    _pictures = Ring{rng().shuffled(readCandidates())};
    _pieceSets = Ring{rng().shuffledIndices(std::ssize(_cuts))};
    _frames = textures("pictureframe_");
    if (_frames.size() != SCALE9_COORDS.size()) throw DataError("the frames do not match their slice grids");

    // The gallery stands on the floor, so a short screen loses the top of its wall.
    addChild(makeBackdrop({.texture = "geo_pattern_1", .fit = Fit::bottom, .veil = std::nullopt}));
    _table = add<Node>();
    _board = _table->add<Node>({.touchable = false});
    _pieceLayer = _table->add<Node>();
    _rotateButton = add<Button>({.alpha = 0, .visible = false}, texture("icon_rotate"));
    listen(*_rotateButton, TRIGGERED, [this] {
        if (_current) _current->rotate();
    });
}

void Game::prepare(int /*level*/) {
    _round.cancel();
    setOpen(false);
    _board->removeChildren();
    _pieceLayer->removeChildren();
    _pieces.clear();
    _current = nullptr;
    _picture = _pictures.next();
    _pieceSet = _pieceSets.next();
    addFrame();
}

void Game::addFrame() {
    const Texture picture = texture(_picture);
    const int which = rng().below(_frames.size());
    const Texture& frame = _frames[which];
    const Rect& inner = SCALE9_COORDS[which];
    const Size frameSize{frame.width() - inner.width + picture.width(),
                         frame.height() - inner.height + picture.height()};
    // The table's origin is the middle of the screen below the dashboard, on which the frame is centred.
    const Rect area = openArea();
    const double fit = std::min(1.0, (area.height - 2 * FRAME_MARGIN) / frameSize.height);
    _table->place({.at = area.center(), .scale = fit});
    const Point corner{std::round(-frameSize.width / 2), std::round(-frameSize.height / 2)};
    const auto frameImage = _board->add<Image>({.at = corner}, frame);
    frameImage->nineSlice(frameSize, bordersOf(frame, inner));
    frameImage->setFilter(HUNG);
    const Point pictureCorner = corner + inner.origin();
    _board->add<Image>({.at = pictureCorner}, picture);
    _gridOrigin = pictureCorner + Point{GRID_INSET, GRID_INSET};
    _blind = _board->add<Image>({.at = _gridOrigin, .alpha = 0, .tint = BLACK}, "paper");
    _blind->tile({GRID_SIZE, GRID_SIZE});

    const Rect frameInGame{area.center() + corner * fit, frameSize * fit};
    _rotateButton->place({.at = {frameInGame.x / 2, area.center().y}, .anchor = CENTER, .alpha = 0});
    const std::vector<Cut>& cuts = _cuts.at(_pieceSet);
    layOutTray(frameInGame, static_cast<int>(cuts.size()));

    const Texture grid = picture.sub({GRID_INSET, GRID_INSET, GRID_SIZE, GRID_SIZE});
    for (const Cut& cut : cuts) addBlock(cut, grid);
}

// Two places across, and as many down as the pieces need (four for eight dominoes), between the frame and the
// right edge.
void Game::layOutTray(const Rect& frameInGame, int pieces) {
    const Rect area = openArea();
    const Rect tray = Rect::between({frameInGame.right() + TRAY_GAP, area.y + TRAY_GAP},
                                    area.at(BOTTOM_RIGHT) - Point{TRAY_GAP, TRAY_GAP});
    const auto toTable = [this](Point inGame) { return (inGame - _table->position()) / _table->scaleX(); };
    _tray = Rect::between(toTable(tray.origin()), toTable(tray.at(BOTTOM_RIGHT)));
    const int rows = (pieces + TRAY_COLUMNS - 1) / TRAY_COLUMNS;
    const Size place{_tray.width / TRAY_COLUMNS, _tray.height / rows};
    std::vector<Point> places;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < TRAY_COLUMNS; ++col) {
            places.push_back(_tray.origin() + Point{(col + 0.5) * place.width, (row + 0.5) * place.height});
        }
    }
    places.resize(pieces);
    _slots = rng().shuffled(std::move(places));

    // The tray and its places lie on the board, under the pieces.
    const auto trayImage = _board->add<Image>({.at = _tray.origin()}, "tray");
    trayImage->nineSlice(_tray.size(), TRAY_BORDERS);
    trayImage->setFilter(HUNG);
    const double side = std::min(place.width, place.height) - PLACE_MARGIN;
    for (const Point& at : _slots) {
        _board->add<Image>({.at = at - Point{side / 2, side / 2}}, "tray_place")
            ->nineSlice({side, side}, PLACE_BORDERS);
    }
}

// In the tutorial, the message band takes the place of the dashboard.
Rect Game::openArea() const {
    return isInstruction() ? demoArea(0) : belowDashboard();
}

Point Game::slotOf(const Block& block) const {
    const auto found =
        std::ranges::find_if(_pieces, [&block](const Ptr<Block>& piece) { return piece.get() == &block; });
    return _slots.at(static_cast<std::size_t>(found - _pieces.begin()));
}

void Game::addBlock(const Cut& cut, const Texture& grid) {
    _pieces.push_back(
        _pieceLayer->add<Block>({.at = _gridOrigin + Point{GRID_SIZE / 2, GRID_SIZE / 2}}, cut, grid));
    Block& block = *_pieces.back();
    block.setOrientation(rng().uniform() > 0.5 ? 1 : 0);
    const auto pick = [this, &block] {
        playSound(SOUND_SELECT);
        _current = &block;
        _round.tween(block, GROW_TIME).scaleTo(1);
    };
    makeDraggable(block, {.onPick = pick,
                          .onMove = [&block] { keepOnStage(block); },
                          .onDrop = [this, &block] { return drop(block); },
                          .onRest = [this, &block](bool snapped) { onRest(block, snapped); },
                          .returns = false});
}

void Game::init(int level) {
    playSound(SOUND_SHUFFLE);
    for (int i = 0; const Ptr<Block>& block : _pieces) {
        block->setAlpha(0);
        block->bringToFront();
        _round.tween(*block, ANIM_TIME)
            .moveTo(_slots.at(i))
            .scaleTo(TRAY_SCALE)
            .to(ALPHA, 1)
            .delay(FLY_STAGGER * i);
        ++i;
    }
    _round.after(4 * ANIM_TIME, [this, level] {
        // The time may have run out meanwhile.
        if (!isPlaying()) return;
        const double darkness = std::min(1.0, FIRST_BLIND + BLIND_STEP * (level - 1));
        _round.tween(*_blind, ANIM_TIME).to(ALPHA, darkness);
        _rotateButton->setVisible(true);
        _round.tween(*_rotateButton, ANIM_TIME).to(ALPHA, 1);
        setOpen(true);
        setTouchable(true);
    });
}

void Game::clearGame() {
    setOpen(false);
    if (_blind) _blind->removeFromParent();
    _blind = nullptr;
    _pieceLayer->removeChildren();
    _pieces.clear();
    _current = nullptr;
    _rotateButton->setVisible(false);
}

void Game::setOpen(bool open) {
    _open = open;
    _pieceLayer->setTouchable(open);
}

std::optional<Point> Game::drop(Block& block) {
    setOpen(false);
    playSound(SOUND_SELECT);
    const std::optional<Cell> cell = dropCell(block.position() - _gridOrigin, block.span());
    if (cell) {
        block.killTweens();
        block.setScale(1);
        return _gridOrigin + centerOn(*cell, block.span());
    }
    if (!_tray.contains(block.position())) return std::nullopt;
    _round.tween(block, GROW_TIME).scaleTo(TRAY_SCALE);
    return slotOf(block);
}

void Game::onRest(Block& block, bool snapped) {
    if (snapped && block.orientation() == 0 && !_tray.contains(block.position())) return check();
    setOpen(true);
}

void Game::check() {
    const bool restored = std::ranges::all_of(_pieces, [this](const Ptr<Block>& block) {
        return block->orientation() == 0 &&
               dropCell(block->position() - _gridOrigin, block->span()) == block->coords().home();
    });
    if (!restored) return setOpen(true);
    setTouchable(false);
    playSound(SOUND_SUCCESS);
    clearGame();
    _round.after(2 * ANIM_TIME, [this] { report(SUCCESS); });
}

}  // namespace velko::pictureblock
