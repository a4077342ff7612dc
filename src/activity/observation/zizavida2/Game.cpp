#include "Game.h"

#include <algorithm>
#include <optional>

#include "WordList.h"
#include "activity/common/Areas.h"
#include "engine/assets/DataError.h"
#include "engine/input/Touch.h"

namespace velko::zizavida2 {
namespace {

/// From the bottom of the screen to the top of the floor.
constexpr double FLOOR_HEIGHT = Game::BOARD_SIZE + Game::WALL_THICKNESS;

/// The word list and the ball pictures that the tutorial's demo, the play and every replay deal from in turn.
struct Deck {
    std::optional<Ring<std::string>> dictionary;
    std::optional<Ring<Texture>> ballTextures;
};

Deck& deck() {
    Deck& held = sharedByActivity<Deck>();
    if (!held.dictionary) {
        std::vector<std::string> words = readDictionary(assets().text("dictionary"));
        if (words.empty()) throw DataError("the dictionary holds no word of three letters or more");
        rng().shuffle(words);
        held.dictionary = Ring<std::string>(std::move(words));
    }
    if (!held.ballTextures) held.ballTextures = Ring<Texture>(textures("ball_"));
    return held;
}

/// The eleven inner columns; the outer two are never used.
std::vector<int> dropColumns() {
    std::vector<int> cols;
    for (int col = 1; col < Game::NO_COLUMNS - 1; ++col) cols.push_back(col);
    return cols;
}

}  // namespace

void Game::build() {
    deck();
    _cols = Ring<int>(rng().shuffled(dropColumns()));
    add<Quad>({.alpha = 0}, stageRect().size());
    _box = add<BallBox>(WALL_THICKNESS, [](BallBox& box, const Rect& wall, bool /*floor*/) {
        box.add<Quad>({.at = wall.origin(), .visible = false}, wall.size());
    });
    _symbolLayer = add<Node>({.at = {0, scaledHeight() - BOARD_SIZE}});
    _symbolLayer->add<Image>("texture_board")->tile({stageRect().width, BOARD_SIZE});
    _wordBlock = _symbolLayer->add<WordBlock>();
    _tempWordBlock = _symbolLayer->add<WordBlock>({.visible = false});
    eachFrame([this] {
        if (_stepping) _box->world().step();
    });
}

double Game::floorY() const {
    return scaledHeight() - FLOOR_HEIGHT;
}

void Game::prepare(int /*level*/) {
    _box->reset(floorY());
}

void Game::init(int /*level*/) {
    _stepping = true;
    createCadidates();
    _createTimer = every(CREATION_TIME, [this] { createLetterBall(); });
    _replacing = false;
    _tempWordBlock->setVisible(false);
    _wordBlock->init(_wordsToFind.front());
    _wordsToFind.pop_front();
    _wordBlock->place({.at = {stageRect().width / 2, BOARD_SIZE / 2}, .visible = true});
}

void Game::stop() {
    BaseGame::stop();
    _createTimer.cancel();
}

void Game::clearGame() {
    _createTimer.cancel();
    _box->clear();
    _candidates.clear();
    _wordsToFind.clear();
}

LetterBall::Look Game::nextBallLook() {
    return {.picture = deck().ballTextures->next(),
            .radius = BALL_RADIUS,
            .letter = {.font = Font::bitmap, .size = 48, .color = 0xFFFF00, .outline = 0x5A3A00}};
}

Ptr<LetterBall> Game::makeBall(const std::string& letter) {
    const auto ball = make<LetterBall>(nextBallLook());
    ball->init(letter);
    return ball;
}

// Twenty words, and one ball for each of their letters, word by word and in order.
void Game::createCadidates() {
    Ring<std::string>& dictionary = *deck().dictionary;
    _wordsToFind.clear();
    for (int i = 0; i < NO_CADIDATES; ++i) {
        const std::string& word = dictionary.next();
        _wordsToFind.push_back(word);
        for (const std::string& letter : lettersOf(word)) _candidates.push_back(makeBall(letter));
    }
}

// A full field that lacks a letter of the word in force could never be cleared: such a letter falls all the
// same, one at a time, so the field holds at most a word's length beyond the cap.
void Game::createLetterBall() {
    if (_candidates.empty()) createCadidates();
    if (std::ssize(_box->children()) < MIN_BALLS) {
        drop(_candidates.front());
        _candidates.pop_front();
        return;
    }
    std::vector<std::string> field;
    for (const auto& ball : balls()) field.push_back(ball->letter());
    const std::vector<std::string> missing = missingLetters(field, wordInForce());
    if (!missing.empty()) drop(makeBall(missing.front()));
}

void Game::drop(const Ptr<LetterBall>& ball) {
    _box->drop(ball, _cols.next());
    ball->listen(TOUCH_ENDED, [this, &tapped = *ball] { onSelectBall(tapped); });
}

void Game::onSelectBall(LetterBall& ball) {
    if (!isPlaying()) return;
    playSound(SOUND_SELECT);
    _box->toggle(ball);
    if (selection().size() == lettersOf(wordInForce()).size()) judge();
}

void Game::judge() {
    std::vector<std::string> letters;
    for (const auto& ball : selection()) letters.push_back(ball->letter());
    const int length = static_cast<int>(letters.size());
    if (!spells(letters, wordInForce())) {
        _box->unselectAll();
        emit(UPDATE_SCORE, {.result = FAIL, .score = length});
        return;
    }
    for (const auto& ball : std::vector(selection())) {
        _box->take(ball);
        ball->removeFromParent();
    }
    showNextWord();
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = length});
}

// Until the new word has slid in, the old one is still the one judged.
void Game::showNextWord() {
    if (_wordsToFind.empty()) createCadidates();
    const double centre = stageRect().width / 2;
    _tempWordBlock->init(_wordsToFind.front());
    _wordsToFind.pop_front();
    _tempWordBlock->place(
        {.at = {stageRect().width + _tempWordBlock->width(), BOARD_SIZE / 2}, .visible = true});
    _replacing = true;
    tween(*_wordBlock, REPLACE_TIME).to(X, -2 * _wordBlock->width());
    tween(*_tempWordBlock, REPLACE_TIME).to(X, centre).then([this] {
        _wordBlock->setVisible(false);
        std::swap(_wordBlock, _tempWordBlock);
        _replacing = false;
    });
}

}  // namespace velko::zizavida2
