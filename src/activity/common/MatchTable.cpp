/*
 * Plays a memory game by passing each tap to the board and acting on the outcome it returns:
 * flips, events and delayed steps. A card's index is the same in the board and in the list of
 * cards, and a flip must go with each change of face in the board. The delayed steps hang on one
 * scope, which is cancelled when the table is cleared, so none of them reaches the cards of a
 * later deal.
 */
#include "activity/common/MatchTable.h"

#include "engine/display/Image.h"
#include "engine/input/Touch.h"

namespace velko {
namespace {

/// How long the cards of an attempt stay as they are before they turn back or the level ends.
constexpr Seconds LOOK_TIME = 1s;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr double SLIDE_DISTANCE = 200;

}  // namespace

void MatchTable::deal(const Layout& layout, const std::vector<Texture>& pictures) {
    // Whole sets only: 4 by 3 places with sets of two make 6 kinds, while 3 by 3 make 4 kinds and
    // leave the ninth place bare.
    const int kinds = layout.cols * layout.rows / layout.setSize;
    // Checked before anything is cleared, so a failed deal leaves the old table as it was.
    if (std::ssize(pictures) < kinds) throw DataError("the board has more kinds than there are pictures");
    clearGame();
    _board = MatchBoard(kinds, layout.setSize);
    _pictures = pictures;
    for (int index = 0; index < _board.size(); ++index) addCard(index, layout.cols);
}

void MatchTable::addCard(int index, int cols) {
    // The integer division and remainder give row and column. With four columns and cards of 100
    // by 140, index 5 is in column 1, row 1, centred on (170, 230).
    const Point center{index % cols * (_cardSize.width + PADDING) + std::trunc(_cardSize.width / 2),
                       index / cols * (_cardSize.height + PADDING) + std::trunc(_cardSize.height / 2)};
    const auto card = add<FlipCard>({.at = center});
    // Invisible, it gives the front the card's full size even under a smaller picture.
    card->front().add<Quad>({.anchor = CENTER, .alpha = 0}, _cardSize);
    card->front().add<Image>({.anchor = CENTER}, _pictures[_board.type(index)]);
    card->back().add<Image>({.anchor = CENTER}, _back);
    listen(*card, TOUCH_ENDED, [this, index] { onCardTapped(index); });
    _cards.push_back(card);
}

void MatchTable::dropTo(Point spot) {
    // Ends a lift-away that may still be running, which would go on moving and fading the table.
    killTweens();
    // Sets the resting state first, because the tween names only where it starts from.
    place({.at = spot, .alpha = 1});
    tween(*this, SLIDE_TIME).from(Y, spot.y - SLIDE_DISTANCE).from(ALPHA, 0).ease(ease::cubicIn);
}

void MatchTable::start() {
    // Until this runs the cards are face up in the board, so taps on them come back as ignored.
    _dealScope.after(REVEAL_TIME, [this] {
        for (int index = 0; index < _board.size(); ++index) conceal(index);
    });
}

void MatchTable::clearGame() {
    _dealScope.cancel();
    for (const auto& card : std::exchange(_cards, {})) card->dispose();
    _board = {};
}

void MatchTable::onCardTapped(int index) {
    using enum MatchBoard::Outcome;
    const MatchBoard::Move move = _board.turnUp(index);
    // Goes out for ignored taps as well; listeners have to look at the outcome.
    emit(CARD_TAPPED, move.outcome);
    if (move.outcome != ignored) turn(index);
    if (move.outcome == matched) {
        emit(SET_MATCHED, _pictures[_board.type(index)]);
        bubble(UPDATE_SCORE, {SUCCESS});
        if (_board.isCleared()) _dealScope.after(LOOK_TIME, [this] { finish(); });
    } else if (move.outcome == wrong) {
        bubble(UPDATE_SCORE, {FAIL});
        // The wrong cards count as face up until then, so further taps on them are ignored and
        // each is turned back just once. Other cards can be tapped meanwhile.
        for (const int tried : move.attempt) _dealScope.after(LOOK_TIME, [this, tried] { conceal(tried); });
    }
}

void MatchTable::conceal(int index) {
    _board.conceal(index);
    turn(index);
}

// Names no side to show: calling it without a change in the board would leave picture and rules at
// odds.
void MatchTable::turn(int index) {
    card(index).flip(FLIP_TIME).ease(ease::linear);
}

void MatchTable::finish() {
    tween(*this, SLIDE_TIME).by(Y, -SLIDE_DISTANCE).to(ALPHA, 0).ease(ease::cubicOut);
    // Sent as the table begins to lift, not once it is gone.
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

// The second scene keeps a reference to the tutorial, which must outlive the list.
std::vector<Scene> matchScenes(BaseInstruction& tutorial) {
    return {{.until = Gate::messageShown},
            {.enter = [&tutorial] { tutorial.demo().start(1); }, .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

}  // namespace velko
