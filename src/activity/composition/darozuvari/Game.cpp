#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "activity/common/Drag.h"
#include "activity/common/SunlitGround.h"
#include "app/view/base/BaseDashBoard.h"

namespace velko::darozuvari {
namespace {

/// A piece snaps when it is dropped nearer to its home than this.
constexpr double THRESHOLD = 20;
constexpr Seconds MOVE_TIME = 0.2s;
constexpr Seconds BUG_STEP_TIME = 2 * MOVE_TIME;
constexpr Seconds TRAPPED_PAUSE = 1s;
constexpr Filter HELD_GLOW = Filter::glow(0xFFFF80, 8, 1, 10);
constexpr std::string_view PICTURE_PREFIX = "bug_jigsaw_";
constexpr Filter TRAY_SHADOW = Filter::dropShadow({0, 10}, 16, 0.4);
/// Where the board's middle lies in the picture of the garden round it.
constexpr Point GARDEN_MIDDLE{640, 512};
/// How much the lawn in its own colours covers the tinted one.
constexpr double SUNLIT_LAWN = 0.8;
/// Between the loose pieces and the sides of the screen.
constexpr double SIDE_MARGIN = 28;

Point centerOf(Cell cell, Size piece) {
    return {cell.col * piece.width + std::floor(piece.width / 2),
            cell.row * piece.height + std::floor(piece.height / 2)};
}

Direction directionOf(Cell from, Cell to) {
    if (to.col == from.col) return to.row > from.row ? Direction::down : Direction::up;
    return to.col > from.col ? Direction::right : Direction::left;
}

}  // namespace

void Game::build() {
    _sourceList = Ring{rng().shuffled(assets().textureNames(PICTURE_PREFIX))};
    if (_sourceList.size() == 0) throw DataError("the game has no pictures to cut");

    addTouchCatcher(*this);
    // The tutorial's lawn is its own tinted paper, with a garden of its own round the board and the loose
    // pieces; play lays the lawn in its own colours over the paper.
    if (!isInstruction()) addSunlitGround(*this, "lawn_sunlit", SUNLIT_LAWN);
    const char* garden = !isInstruction()               ? "garden_things"
                         : scaledHeight() < TALL_HEIGHT ? "tutorial_garden_short"
                                                        : "tutorial_garden";
    _garden = add<Image>(Placement{.touchable = false}, garden);
    _playground = add<Node>();
    // Its frame lies as far round the picture as the tray's lip is wide.
    _tray = _playground->add<Image>({.at = {-TRAY_LIP, -TRAY_LIP}, .touchable = false}, "tray");
    _tray->setFilter(TRAY_SHADOW);
    _picture = _playground->add<Image>({.visible = false, .touchable = false}, Texture{});
    _boardLayer = _playground->add<Node>();
    _bug = _playground->add<Bug>(Placement{.touchable = false});
    _marks = _playground->add<Node>(Placement{.touchable = false});
    _piecesLayer = _playground->add<Node>();

    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    const double scale = std::min(1.0, room / SOURCE_SIZE.height);
    const Point middle{stageRect().width / 2, BaseDashBoard::BOARD_HEIGHT + std::floor(room / 2)};
    _playground->place(
        {.at = middle - Point{SOURCE_SIZE.width, SOURCE_SIZE.height} * (scale / 2), .scale = scale});
    _garden->setPosition(middle - GARDEN_MIDDLE);
}

void Game::prepare(int level) {
    _round.cancel();
    _boardLayer->removeChildren();
    _piecesLayer->removeChildren();
    _marks->removeChildren();
    _pieces.clear();
    _moves = 0;
    _playground->setTouchable(false);

    _cut = cutOf(level);
    _picture->setTexture(_sourceList.next());
    _board = Board{_cut.cols, _cut.rows};
    for (const PieceBorders& borders : calculatePieceBorders(_cut.cols, _cut.rows, _cut.pieceSize(), rng())) {
        auto piece = make<JigsawPiece>(_picture->texture(), borders);
        piece->place({.at = piece->sourceRect().origin(), .touchable = false});
        if (_board.isBorder(borders.cell)) {
            _boardLayer->addChild(piece);
        } else {
            _pieces.push_back(piece);
        }
    }
    rng().shuffle(_pieces);

    std::vector<Cell> order;
    for (const auto& piece : _pieces) order.push_back(piece->cell());
    _board.placeBug(order);
    std::ranges::sort(_pieces, {}, [&order](const Ptr<JigsawPiece>& piece) {
        return std::ranges::find(order, piece->cell()) - order.begin();
    });

    _bug->stop();
    _bug->place({.at = centerOf(_board.bug(), _cut.pieceSize()), .visible = true});
}

void Game::init(int /*level*/) {
    // In the tutorial its message band lies over the top of the screen instead of the dashboard.
    const Rect stage = (isInstruction() ? demoArea(0) : belowDashboard()).inflated(-SIDE_MARGIN, 0);
    const Rect room =
        Rect::between(_playground->fromStage(stage.origin()), _playground->fromStage(stage.at(BOTTOM_RIGHT)));
    const std::vector<Point> slots = looseSlots(static_cast<int>(_pieces.size()), _cut, room, TRAY_LIP);
    for (int i = 0; i < std::ssize(_pieces); ++i) {
        JigsawPiece& piece = *_pieces[i];
        // The piece's own cell stands in the middle of its slot, whichever way its tabs point.
        piece.setPosition(slots[i] -
                          (centerOf(piece.cell(), _cut.pieceSize()) - piece.sourceRect().origin()));
        _piecesLayer->addChild(_pieces[i]);
        addLoosePiece(piece);
    }
    placeDirectionMarks();
    _playground->setTouchable(true);
}

void Game::addLoosePiece(JigsawPiece& piece) {
    piece.setTouchable(true);
    const auto pick = [&piece] {
        playSound(SOUND_SELECT);
        piece.setFilter(HELD_GLOW);
    };
    makeDraggable(piece, {.onPick = pick,
                          .onMove = [&piece] { keepOnStage(piece); },
                          .onDrop = [this, &piece] { return judgeDrop(piece); },
                          .onRest =
                              [this, &piece](bool snapped) {
                                  if (snapped) onPieceLocated(piece);
                              },
                          .snapTime = MOVE_TIME,
                          .returns = false});
}

std::optional<Point> Game::judgeDrop(JigsawPiece& piece) {
    const Point home = piece.sourceRect().origin();
    const Point at = piece.position();
    const Size size = _cut.pieceSize();
    // Near its home, this is always the piece's own cell.
    const std::optional<Cell> cell =
        distance(at, home) < THRESHOLD
            ? std::optional<Cell>{{static_cast<int>(std::round(at.x / size.width)),
                                   static_cast<int>(std::round(at.y / size.height))}}
            : std::nullopt;
    if (cell && _board.fill(*cell)) {
        _playground->setTouchable(false);
        piece.setTouchable(false);
        _marks->removeChildren();
        playSound(SOUND_SHUFFLE);
        return home;
    }
    piece.setFilter(std::nullopt);
    if (cell == _board.bug()) countMove(FAIL);
    return std::nullopt;
}

void Game::countMove(Result result) {
    ++_moves;
    reportStep(result);
}

void Game::onPieceLocated(JigsawPiece& piece) {
    countMove(SUCCESS);
    piece.setFilter(std::nullopt);
    piece.reparent(*_boardLayer);
    if (const std::optional<Cell> next = _board.nextStep(rng())) return step(*next);
    _round.after(TRAPPED_PAUSE, [this] { report(SUCCESS); });
}

void Game::step(Cell to) {
    const Cell from = _board.bug();
    _bug->move(directionOf(from, to));
    const Size size = _cut.pieceSize();
    _round.tween(*_bug, BUG_STEP_TIME)
        .moveTo(_bug->position() + Point{(to.col - from.col) * size.width, (to.row - from.row) * size.height})
        .then([this, to] {
            _board.moveBug(to);
            _bug->stop();
            placeDirectionMarks();
            _playground->setTouchable(true);
        });
}

void Game::placeDirectionMarks() {
    const Cell bug = _board.bug();
    for (const Cell cell : _board.freeNeighbors(bug)) {
        _marks->add<Image>({.at = centerOf(cell, _cut.pieceSize()),
                            .anchor = CENTER,
                            .rotation = rotationOf(directionOf(bug, cell))},
                           "icon_direction");
    }
}

}  // namespace velko::darozuvari
