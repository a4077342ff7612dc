/*
 * Runs rounds of two pictures in which the player taps the differences. prepare() picks a scene
 * and its targets and hangs a new pair of boards above the stage; init() then slides that pair in
 * and the previous one out below. A tap on either board arrives in onSelect(), which locks touch
 * and hands over to onCorrect() or onWrong(). The old pair is kept apart from the current one so
 * that both can move at once.
 */
#include "Game.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Touch.h"

namespace velko::differences {
namespace {

constexpr double SIGN_SCALE = 0.5;
constexpr double SIGN_RISE = 200;
constexpr Seconds SIGN_TIME = 1s;
constexpr Seconds SLIDE_TIME = 1s;
constexpr Seconds TARGET_DELAY = 0.1s;
constexpr Seconds GOAL_FADE = 0.5s;

}  // namespace

// Shrinks the boards to the height left between TOP and the goal, but never enlarges them beyond
// their own size.
double Game::boardScale() const {
    return std::min(1.0, (scaledHeight() - TOP - GOAL_HEIGHT) / PictureBoard::BOARD_HEIGHT);
}

void Game::build() {
    _sourceList = Ring{rng().shuffled(tables().names())};

    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())});
    const double scale = boardScale();
    // Children of this layer are placed in unscaled board units from TOP down, which is why stage
    // lengths are divided by boardScale() in prepare() and init().
    _itemLayer = add<Node>(
        {.at = {(stageRect().width - 2 * PictureBoard::BOARD_WIDTH * scale) / 2, TOP}, .scale = scale});
    Node& symbols = *add<Node>({.touchable = false});
    symbols.add<Quad>({.at = {(stageRect().width - Game::CENTER_LINE) / 2, 0}, .tint = BLACK},
                      Size{Game::CENTER_LINE, static_cast<double>(scaledHeight())});
    _goal = symbols.add<Goal>(
        {.at = {stageRect().width / 2, scaledHeight() - GOAL_HEIGHT / 2}, .visible = false});
    _wrongSign = symbols.add<Image>({.anchor = CENTER, .scale = SIGN_SCALE, .visible = false}, "icon_wrong");
}

// A board still sliding or a wrong sign still showing counts as not ready, even while the game is
// being played.
bool Game::isReady() const {
    return isPlaying() && takesTouches() && _sourceBoard && _targetBoard && !_sourceBoard->isTweening() &&
           !_targetBoard->isTweening() && !_wrongSign->visible();
}

void Game::prepare(int level) {
    _numCadidates = level + DEFAULT_NO;
    _answers = 0;
    _goal->setVisible(false);

    _currAsset = _sourceList.next();
    const SceneTable& table = tables().at(_currAsset);
    std::vector<int> baseList;
    for (const std::string& name : assets().textureNames(textureName(_currAsset, BASE_PREFIX))) {
        baseList.push_back(pieceNumber(name.substr(_currAsset.size() + 1)));
    }
    rng().shuffle(baseList);
    // The list has been shuffled, so its first entries are a random choice without repeats.
    _targets.assign(baseList.begin(),
                    baseList.begin() + std::min<std::size_t>(_numCadidates, baseList.size()));

    // A pair still left from an earlier change has to be disposed of before the next lines
    // overwrite its pointers.
    dropOldBoards();
    _oldSourceBoard = std::exchange(_sourceBoard, nullptr);
    _oldTargetBoard = std::exchange(_targetBoard, nullptr);
    // Boards on their way out are only pictures, lest a find there be counted on the new ones.
    for (const Ptr<PictureBoard>& old : {_oldSourceBoard, _oldTargetBoard}) {
        if (old) old->setTouchable(false);
    }
    // Puts the boards' feet exactly on the stage's top edge: TOP + scale * (above + BOARD_HEIGHT)
    // comes to 0.
    const double above = -PictureBoard::BOARD_HEIGHT - TOP / boardScale();
    _sourceBoard =
        _itemLayer->add<PictureBoard>({.at = {0, above}}, BoardType::source, table, baseList, _targets);
    _targetBoard = _itemLayer->add<PictureBoard>({.at = {PictureBoard::BOARD_WIDTH, above}},
                                                 BoardType::target, table, baseList, _targets);
    for (PictureBoard* board : {_sourceBoard.get(), _targetBoard.get()}) {
        listen(*board, ITEM_SELECT, [this](const ItemSelect& item) { onSelect(item); });
    }
    _goal->prepare(level);
}

void Game::init(int /*level*/) {
    const double scale = boardScale();
    if (_oldSourceBoard) {
        // In layer units, the y at which a board's top edge reaches the foot of the stage.
        const double below = (scaledHeight() - TOP) / scale;
        tween(*_oldSourceBoard, SLIDE_TIME).to(Y, below);
        // The second board starts 0.1 s later and so lands last; only then may both be dropped.
        tween(*_oldTargetBoard, SLIDE_TIME).to(Y, below).delay(TARGET_DELAY).then([this] {
            dropOldBoards();
        });
    }
    // When the boards are shrunk to fit, the room equals their height and y comes to about 0;
    // otherwise they are centred in what is left.
    const double room = (scaledHeight() - TOP - GOAL_HEIGHT) / scale;
    const double y = std::floor((room - PictureBoard::BOARD_HEIGHT) / 2);
    tween(*_sourceBoard, SLIDE_TIME).to(Y, y);
    tween(*_targetBoard, SLIDE_TIME).to(Y, y).delay(TARGET_DELAY).then([this] {
        _goal->setAlpha(0);
        _goal->setVisible(true);
        tween(*_goal, GOAL_FADE).to(ALPHA, 1);
    });
}

void Game::dropOldBoards() {
    for (Ptr<PictureBoard>* old : {&_oldSourceBoard, &_oldTargetBoard}) {
        // The pointer is emptied before the board is disposed of, and empty ones are skipped, so
        // repeated calls do no harm.
        if (*old) std::exchange(*old, nullptr)->dispose();
    }
}

void Game::onSelect(const ItemSelect& item) {
    if (!isPlaying()) return;
    // Keeps a second tap from being counted while this one is handled; each branch decides when
    // touch returns.
    setTouchable(false);
    if (item.type == ItemSelect::Type::correctAnswer) {
        onCorrect(item.piece);
    } else {
        onWrong(item.location);
    }
}

void Game::onCorrect(int piece) {
    playSound(SOUND_CORRECT);
    _sourceBoard->correctAnswerHandler(piece);
    _targetBoard->correctAnswerHandler(piece);
    _goal->update(++_answers);
    // The last find reports the level instead of a step and leaves touch off.
    if (_answers == _numCadidates) return report(SUCCESS);
    setTouchable(true);
    reportStep(SUCCESS);
}

void Game::onWrong(Point location) {
    playSound(SOUND_WRONG);
    Image& sign = *_wrongSign;
    sign.killTweens();
    sign.place({.at = sign.parent()->fromStage(location), .alpha = 1, .visible = true});
    // Touch stays locked for the second in which the sign rises and fades. The round may end
    // meanwhile, so isPlaying() is asked again before unlocking.
    tween(sign, SIGN_TIME).by(Y, -SIGN_RISE).to(ALPHA, 0).ease(ease::cubicIn).then([this, &sign] {
        sign.setVisible(false);
        if (isPlaying()) setTouchable(true);
    });
    reportStep(FAIL);
}

void Game::clearGame() {
    _wrongSign->setVisible(false);
    dropOldBoards();
    // The current boards stay where they are; the next prepare() makes them the old pair and
    // init() slides them out.
    for (const Ptr<PictureBoard>& board : {_sourceBoard, _targetBoard}) {
        if (board) board->killTweens();
    }
}

}  // namespace velko::differences
