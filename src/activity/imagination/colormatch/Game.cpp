/*
 * Runs the rounds: prepare deals the data of a board, init puts it on screen with pooled cards,
 * and pick judges a touched card. The playing flag gates picks: it goes off with each pick and
 * comes back only while matches remain. _correctAnswers counts the finds until the board is
 * complete.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/Feedback.h"
#include "engine/input/Touch.h"

namespace velko::colormatch {
namespace {

/// Kept clear above the board for the dashboard.
constexpr double TOP_MARGIN = DASHBOARD_BAND;
constexpr double TILE_WIDTH = 320;
constexpr Seconds GROW_TIME = 1s;
constexpr Seconds GROW_STAGGER = 0.1s;
constexpr double DEALT_SCALE = 0.1;
constexpr Seconds REVEAL_TIME = 1s;
constexpr Rise MARK_RISE{.distance = 128, .duration = REVEAL_TIME, .ease = ease::cubicOut};
constexpr Seconds SUCCESS_DELAY = 0.5s;
constexpr Seconds VOICE_DELAY = 1s;

}  // namespace

Point cellCenter(int cell) {
    // Rounded down so that cards stand on whole units. Cell 5 is column 1, row 1, so its centre is
    // at x = 480, one tile height lower than cell 1.
    const double tileHeight = std::floor((scaledHeight() - TOP_MARGIN) / ROWS);
    return {cell % COLS * TILE_WIDTH + TILE_WIDTH / 2,
            cell / COLS * tileHeight + std::floor(tileHeight / 2) + TOP_MARGIN};
}

void Game::build() {
    // A card's ink indexes _furryTextures directly, so each colour needs its picture.
    if (std::ssize(_furryTextures) < NO_COLORS) throw DataError("there is no body picture for every colour");
    addTouchCatcher(*this);
    _table = add<Node>();
    _marks = add<Node>({.touchable = false});
}

void Game::prepare(int level) {
    _level = std::min(level, TOP_LEVEL);
    _correctAnswers = 0;
    for (const auto& card : _cards) card->setVisible(false);
    // Level 0 has no board: init shows the colours instead, and cards() is then empty.
    _board = _level > 0 ? Board::deal(_level, rng()) : Board{};
}

void Game::init(int level) {
    if (level == 0) {
        setPlaying(false);
        return showColors();
    }
    deal();
    if (!isInstruction()) playSound(SOUND_SHUFFLE);
    if (level == 1) {
        _round.after(VOICE_DELAY, [] {
            playSound(isKorean() ? "sound_instruction_kr" : "sound_instruction_en",
                      {.type = SoundType::voice});
        });
    }
}

// The board stays in sight as the play ends: cards that were growing stand whole, and those found are gone.
void Game::clearGame() {
    for (const auto& card : _cards) {
        // A wrong card that was picked takes no touches either, so both tests are needed to hide
        // only the found ones.
        if (card->isCorrect() && !card->touchable()) card->setVisible(false);
        card->setScale(1);
    }
}

Card& Game::pooled(std::size_t index) {
    while (_cards.size() <= index) {
        const Ptr<Card>& made = _cards.emplace_back(_table->add<Card>({.visible = false}));
        // Listens once per card, as cards are reused. The capture refers to the card itself and
        // not to its slot in _cards, so it holds when the vector grows.
        listen(*made, TOUCH_ENDED, [this, &card = *made](const Touch& touch) {
            if (card.bubble().contains(*touch.target)) return speak(card);
            pick(card);
        });
    }
    return *_cards[index];
}

void Game::deal() {
    for (std::size_t i = 0; i < _board.cards.size(); ++i) {
        const Board::Card& drawn = _board.cards[i];
        Card& card = pooled(i);
        // A card of the last board may still be vanishing; it must not take itself off this one.
        card.update(drawn.word, wordOf(drawn.word), _furryTextures[drawn.ink], drawn.matches());
        // A found card takes itself off its parent once it has faded, so a reused one has to be
        // put back.
        _table->addChild(_cards[i]);
        card.place({.at = cellCenter(drawn.cell), .scale = DEALT_SCALE});
        // Starts after update, which would stop this tween too. The sixth card waits 0.5 s and is
        // full size at 1.5 s.
        tween(card, GROW_TIME).scaleTo(1).delay(GROW_STAGGER * i).ease(ease::elasticOut);
    }
}

void Game::showColors() {
    for (const auto& card : _cards) card->setVisible(false);
    // Starting past the pool's end makes seven new cards, which pooled has already put on the
    // table.
    const std::size_t first = _cards.size();
    for (int color = 0; color < NO_COLORS; ++color) {
        Card& card = pooled(first + color);
        card.update(color, wordOf(color), _furryTextures[color], true);
        card.place({.at = cellCenter(color), .scale = 1});
    }
}

std::vector<const Card*> Game::cards() const {
    std::vector<const Card*> dealt;
    // After prepare the pool can still be smaller than the new board, so both sizes bound the
    // loop.
    for (std::size_t i = 0; i < _board.cards.size() && i < _cards.size(); ++i)
        dealt.push_back(_cards[i].get());
    return dealt;
}

void Game::pick(Card& card) {
    if (!isPlaying()) return;
    // Off before the verdict, so that no second card is judged meanwhile; after a wrong pick it
    // stays off.
    setPlaying(false);
    card.reveal();
    const Result result = resultOf(card.isCorrect());
    showVerdict(*_marks, card.position(), result, MARK_RISE);
    if (result == FAIL) return report(FAIL);

    tween(card, REVEAL_TIME).by(ROTATION, 2 * PI).to(ALPHA, 0).ease(ease::cubicOut).then([&card] {
        card.removeFromParent();
    });
    playSound(SOUND_SELECT);
    reportStep(SUCCESS);
    // At level 5, with two matches, the first find resumes play and the second ends the board.
    if (++_correctAnswers < Board::matchCount(_level)) return setPlaying(true);
    // This comes before the card's one-second fade is over, so the next deal may meet a card that
    // is still vanishing.
    _round.after(SUCCESS_DELAY, [this] { report(SUCCESS); });
}

void Game::speak(const Card& card) {
    // Speaks the written word, not the body's colour, and does so even while picks are off.
    playSound(voiceOf(card.word()), {.type = SoundType::voice});
}

}  // namespace velko::colormatch
