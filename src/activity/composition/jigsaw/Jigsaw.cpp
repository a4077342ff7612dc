#include "Jigsaw.h"

namespace velko::jigsaw {
namespace {

constexpr int NO_LEVELS = PIECE_SIZES.size();
constexpr int TIME_LIMIT = 240;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 10;  // for each piece of a finished picture
constexpr int FAIL_SCORE = -50;    // times the level in which the time runs out
constexpr Color BG_COLOR = 0x552211;
/// How long a picture shows whole.
constexpr Seconds VIEWING_TIME = 2s;
constexpr double TOP_BAND = 70;

}  // namespace

Setup Jigsaw::setup() {
    return {
        .backdrop = {.texture = "table"},
        .paper = {BG_COLOR, "wood6"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1s + VIEWING_TIME},
                 .timeOutStopsSounds = false},
        .scoring = {.correct = CORRECT_SCORE,
                    .wrong = WRONG_SCORE,
                    .label = BonusLabel::fresh,
                    .playsSounds = false},
    };
}

void Jigsaw::initGame() {
    game().fitInto(Rect::between({0, TOP_BAND}, stageRect().at(BOTTOM_RIGHT)));
}

void Jigsaw::arrangeTitle(Node& picture) {
    const auto show = [&picture](const Ptr<JigsawPiece>& piece, Point at, double rotation) {
        piece->place({.at = at, .scale = 0.75, .rotation = rotation});
        piece->setFilter(Filter::glow(BG_COLOR, 6, 1, 10));
        picture.addChild(piece);
    };
    // A fan of large pieces in the corner, with its first lying apart; between them, a row of small ones.
    const auto board = make<Game>();
    board->prepare(1);
    for (int i = 0; const auto& piece : board->pieces()) {
        const Point apart{stageRect().width - piece->sourceRect().width, scaledHeight() / 8};
        show(piece, i == 0 ? apart : Point{}, 0.1 * i);
        ++i;
    }
    board->prepare(NO_LEVELS);
    for (int col = 1; col <= 4; ++col) {
        const Ptr<JigsawPiece>& piece = board->pieces()[{col, 1}];
        piece->setAnchor(CENTER);
        show(piece, {210 + 152 * col, scaledHeight() / 8}, col % 2 == 0 ? 0.1 : -0.1);
    }
}

void Jigsaw::newLevel() {
    playSound(SOUND_SHUFFLE);
    startCountdown();
    nextBoard({.prepareAfter = 0s, .initAfter = VIEWING_TIME});
}

void Jigsaw::onLevelComplete(const LevelResult& /*level*/) {
    playSound(SOUND_SUCCESS);
    award(SUCCESS_SCORE * PIECE_SIZES.at(_currLevel - 1).pieceCount());
    _currLevel < NO_LEVELS ? advanceLevel() : finishWithTimeBonus(ClockAfterBonus::emptied);
}

void Jigsaw::onTimeOut() {
    playSound(SOUND_FAIL);
    addScore(FAIL_SCORE * _currLevel);
    Activity::onTimeOut();
}

}  // namespace velko::jigsaw
