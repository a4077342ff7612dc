#include "Game.h"

#include <algorithm>
#include <optional>

#include "WordList.h"
#include "activity/common/Areas.h"
#include "engine/assets/DataError.h"
#include "engine/input/Touch.h"

namespace velko::zizavida2 {
namespace {

constexpr double GRAVITY = 600;
constexpr physics::Material BOUNCY{.elasticity = 0.5};
constexpr double COL_WIDTH = 2 * LetterBall::BALL_RADIUS;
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
    _itemLayer = add<Node>();
    _symbolLayer = add<Node>({.at = {0, scaledHeight() - BOARD_SIZE}});
    _symbolLayer->add<Image>("texture_board")->tile({stageRect().width, BOARD_SIZE});
    _wordBlock = _symbolLayer->add<WordBlock>();
    _tempWordBlock = _symbolLayer->add<WordBlock>({.visible = false});
    eachFrame([this] {
        if (_stepping) _world.step();
    });
}

double Game::floorY() const {
    return scaledHeight() - FLOOR_HEIGHT;
}

void Game::prepare(int /*level*/) {
    removeBalls();
    _itemLayer->removeChildren();
    _world = physics::World({.gravity = {0, GRAVITY}});

    const double wallHeight = floorY();
    const double right = stageRect().width - WALL_THICKNESS;
    const std::array<Rect, WALL_PICTURES> walls{{{0, 0, WALL_THICKNESS, wallHeight},
                                                 {right, 0, WALL_THICKNESS, wallHeight},
                                                 {0, wallHeight, stageRect().width, WALL_THICKNESS}}};
    const auto body = _world.add(physics::BodyKind::fixed);
    for (const Rect& wall : walls) {
        _itemLayer->add<Quad>({.at = wall.origin(), .visible = false}, wall.size());
        body->addBox(wall, BOUNCY);
    }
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
    removeBalls();
    _itemLayer->removeChildren();
    _world.clear();
    _candidates.clear();
    _wordsToFind.clear();
}

void Game::removeBalls() {
    for (const auto& ball : std::exchange(_balls, {})) {
        if (ball->body) _world.remove(*std::exchange(ball->body, nullptr));
        ball->removeFromParent();
    }
    _selectedballs.clear();
}

Texture Game::nextBallLook() {
    return deck().ballTextures->next();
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
    if (std::ssize(_itemLayer->children()) < MIN_BALLS) {
        drop(_candidates.front());
        _candidates.pop_front();
        return;
    }
    std::vector<std::string> field;
    for (const auto& ball : _balls) field.push_back(ball->letter());
    const std::vector<std::string> missing = missingLetters(field, wordInForce());
    if (!missing.empty()) drop(makeBall(missing.front()));
}

void Game::drop(const Ptr<LetterBall>& ball) {
    const double x = WALL_THICKNESS + COL_WIDTH * _cols.next() + LetterBall::BALL_RADIUS +
                     rng().uniform(0, LetterBall::BALL_RADIUS);
    _itemLayer->addChild(ball);
    _balls.push_back(ball);
    ball->body = _world.add(physics::BodyKind::dynamic, {x, 0});
    ball->body->addCircle(LetterBall::BALL_RADIUS, BOUNCY).carry(*ball);
    ball->listen(TOUCH_ENDED, [this, &tapped = *ball] { onSelectBall(tapped); });
}

void Game::onSelectBall(LetterBall& ball) {
    if (!isPlaying()) return;
    playSound(SOUND_SELECT);
    const auto picked = std::ranges::find(_selectedballs, &ball, &Ptr<LetterBall>::get);
    if (picked == _selectedballs.end()) {
        ball.setSelected(true);
        _selectedballs.push_back(std::static_pointer_cast<LetterBall>(ball.shared_from_this()));
    } else {
        ball.setSelected(false);
        _selectedballs.erase(picked);
    }
    if (_selectedballs.size() == lettersOf(wordInForce()).size()) judge();
}

void Game::judge() {
    std::vector<std::string> letters;
    for (const auto& ball : _selectedballs) letters.push_back(ball->letter());
    const int length = static_cast<int>(letters.size());
    if (!spells(letters, wordInForce())) {
        for (const auto& ball : std::exchange(_selectedballs, {})) ball->setSelected(false);
        emit(UPDATE_SCORE, {.result = FAIL, .score = length});
        return;
    }
    for (const auto& ball : std::exchange(_selectedballs, {})) {
        _world.remove(*std::exchange(ball->body, nullptr));
        std::erase(_balls, ball);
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
