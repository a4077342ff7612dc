/*
 * Runs one picture at a time. prepare cuts it into pieces lying at their homes, and init, which
 * needs that layout, leaves one there and sends the others off the top. From then on
 * showNextPiece, judgeDrop and onPlaced follow one another until no piece is left. The number of
 * children in the placed container is the only record of progress.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "activity/common/Drag.h"
#include "app/util/Strings.h"

namespace velko::jigsaw {
namespace {

/// A piece snaps when it is dropped nearer to its home than this.
constexpr double THRESHOLD = 50;
constexpr Seconds PLACE_TIME = 0.2s;
constexpr Seconds LEAVE_TIME = 0.5s;
constexpr Seconds LEAVE_STAGGER = 0.01s;
constexpr Seconds OFFER_PAUSE = 1s;
constexpr double GLOW_STRENGTH = 12;
constexpr Filter OFFER_GLOW = Filter::glow(0xFFFF00, 9, 1, GLOW_STRENGTH);

std::vector<std::string> readCandidates() {
    std::vector<std::string> names = splitTrimmed(dataXML().text("candidates"));
    if (names.front().empty()) throw DataError("the data file names no pictures");
    return names;
}

/// Where a piece stands when it is in the middle of the screen.
Point centered(const JigsawPiece& piece) {
    const Point corner = Rect::around(stageRect().center(), piece.sourceRect().size()).origin();
    return {std::floor(corner.x), std::floor(corner.y)};
}

}  // namespace

void Game::build() {
    _sourceList = Ring{rng().shuffled(readCandidates())};
    const Rect picture = Rect::around(stageCenter(), SOURCE_SIZE);

    addTouchCatcher(*this);
    // A tray whose lip lies 5 units round the picture.
    _guide =
        add<Image>({.at = picture.center(), .anchor = CENTER, .visible = false, .touchable = false}, "tray");
    _baseImage = add<Image>({.at = picture.origin(), .visible = false, .touchable = false}, Texture{});
    _piecesContainer = add<Node>();
    _playground = add<Node>();
}

void Game::prepare(int level) {
    // Stopping first clears the raw pointer to the offered piece, and the cancel drops steps that
    // hold references to old pieces, before those pieces are removed.
    stop();
    _round.cancel();
    _playground->removeChildren();
    _piecesContainer->removeChildren();
    _piecesContainer->setVisible(true);
    _guide->setVisible(true);
    _baseImage->setVisible(false);
    // This comes before the pieces are made, since each takes its picture from the base image.
    _baseImage->setTexture(_sourceList.next());

    const Puzzle& puzzle = PIECE_SIZES.at(level - 1);
    _pieces = {puzzle.cols, puzzle.rows};
    for (const auto& borders : calculatePieceBorders(puzzle.cols, puzzle.rows, puzzle.pieceSize(), rng())) {
        addPiece(borders);
    }
    _pieceOrder = puzzle.mixPieces(rng());
}

void Game::addPiece(const PieceBorders& borders) {
    _pieces[borders.cell] = _playground->add<JigsawPiece>(_baseImage->texture(), borders);
    JigsawPiece& piece = *_pieces[borders.cell];
    piece.place({.at = homeOf(piece), .touchable = false});

    const auto pick = [&piece] {
        playSound(SOUND_SELECT);
        // A later piece can be caught in flight, and its tween would go on pulling it towards the
        // centre.
        piece.killTweens();
    };
    makeDraggable(piece, {.onPick = pick,
                          .onMove = [&piece] { keepOnStage(piece); },
                          .onDrop = [this, &piece] { return judgeDrop(piece); },
                          .onRest =
                              [this, &piece](bool snapped) {
                                  if (snapped) onPlaced(piece);
                              },
                          .snapTime = PLACE_TIME,
                          .returns = false});
}

void Game::init(int /*level*/) {
    // Until the level's first piece has landed.
    setPlaying(false);
    // The move makes the placed count 1, so the first piece offered is the second in the order.
    _piecesContainer->addChild(_pieces[_pieceOrder.front()]);
    const int last = std::ssize(_pieceOrder) - 1;
    for (int i = 1; i <= last; ++i) {
        JigsawPiece& piece = *_pieces[_pieceOrder[i]];
        _round.tween(piece, LEAVE_TIME)
            .moveTo({centered(piece).x, -piece.sourceRect().height})
            .delay(i * LEAVE_STAGGER)
            .then([&piece] { piece.setVisible(false); });
    }
    // With six pieces the last one starts after 0.05 s and is gone at 0.55 s, so the first offer
    // comes at 1.55 s.
    _round.after(last * LEAVE_STAGGER + LEAVE_TIME + OFFER_PAUSE, [this] { showNextPiece(); });
    setTouchable(true);
}

void Game::stop() {
    setPlaying(false);
    if (_currPiece) std::exchange(_currPiece, nullptr)->setTouchable(false);
}

void Game::showNextPiece() {
    playSound(SOUND_SHUFFLE);
    // The placed count serves as the index, which holds because pieces are offered strictly in
    // this order.
    JigsawPiece& piece = *_pieces[_pieceOrder.at(placedCount())];
    _currPiece = &piece;
    piece.setVisible(true);
    piece.setFilter(OFFER_GLOW);
    // All but a level's first piece can be caught on their way in.
    piece.setTouchable(isPlaying());
    _round.tween(piece, PLACE_TIME).moveTo(centered(piece)).then([this, &piece] {
        setPlaying(true);
        piece.setTouchable(true);
    });
}

// A drop 30 across and 40 down from home is exactly 50 away and counts as wrong. A fitting piece
// is released here, before it snaps, so a stop during the snap no longer finds it.
std::optional<Point> Game::judgeDrop(JigsawPiece& piece) {
    const bool fits = distance(piece.position(), homeOf(piece)) < THRESHOLD;
    playSound(fits ? SOUND_CORRECT : SOUND_WRONG);
    reportStep(resultOf(fits));
    if (!fits) return std::nullopt;
    piece.setTouchable(false);
    _currPiece = nullptr;
    return homeOf(piece);
}

void Game::onPlaced(JigsawPiece& piece) {
    piece.setFilter(std::nullopt);
    // Reparenting raises the placed count, so it must precede the test below and the next offer.
    piece.reparent(*_piecesContainer);
    if (placedCount() < _pieceOrder.size()) {
        _round.after(OFFER_PAUSE, [this] { showNextPiece(); });
        return;
    }
    // The whole picture takes the place of its pieces until prepare swaps them back.
    _baseImage->setVisible(true);
    _piecesContainer->setVisible(false);
    report(SUCCESS);
}

}  // namespace velko::jigsaw
