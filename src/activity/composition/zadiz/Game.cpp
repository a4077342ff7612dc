/*
 * Drives a level piece by piece: prepare() fills the bag, init() brings the first piece, and each
 * placement, by button or by a countdown run out, leads through LOOP_SUCCESS to onLoopSuccess(),
 * which deals the next piece or ends the level. The playing flag shuts out the buttons and the
 * countdown between pieces, and `_timer` serves the current piece alone.
 */
#include "Game.h"

#include <algorithm>

#include "app/controller/SoundManager.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko::zadiz {
namespace {

constexpr int DEFAULT_TIMELIMIT = 8;
constexpr int SHORTEST_TIMELIMIT = 5;
constexpr double TOP_BAND = BaseDashBoard::BOARD_HEIGHT;
constexpr Color READY_COLOR = 0xA64D15;
constexpr double READY_MARGIN = 25;

/// How many of each kind a bag holds, by kind.
constexpr std::array<int, NO_KINDS> EARLY_BAG{3, 3, 1, 0, 0};
constexpr std::array<int, NO_KINDS> LATER_BAG{4, 4, 3, 2, 2};
// Levels 1 and 2 draw from the bag of seven, later ones from the bag of fifteen.
constexpr int FIRST_LATER_LEVEL = 3;
/// The eight border cells of a square of three, in the order in which the tutorial deals them.
const std::vector<int> DEMO_BAG{0, 1, 2, 0, 1, 0};

}  // namespace

void Game::build() {
    _playground = add<PlayGround>();
    _rotate = add<Button>(texture("icon_rotate"));
    _place = add<Button>(texture("icon_place"));
    listen(*_rotate, TRIGGERED, [this] {
        if (isPlaying()) _playground->turnLeft();
    });
    listen(*_place, TRIGGERED, [this] { placeByPlayer(); });
    listen(*_playground, LOOP_SUCCESS, [this](const LoopResult& loop) { onLoopSuccess(loop); });

    const Size board = PlayGround::SIZE;
    const Size button = _rotate->bounds().size();
    // The same gap left of the board and right of the buttons; a spare width of 100 gives 33 each
    // and leaves 34 between them.
    const int margin = static_cast<int>(stageRect().width - board.width - button.width) / 3;
    _playground->setPosition({static_cast<double>(margin),
                              TOP_BAND + static_cast<int>(scaledHeight() - TOP_BAND - board.height) / 2});
    const double buttonX = stageRect().width - button.width - margin;
    // The column is three button heights tall: the two buttons and a gap of one height.
    _rotate->setPosition(
        {buttonX, static_cast<double>(static_cast<int>(scaledHeight() - 3 * button.height) / 2)});
    _place->setPosition(_rotate->position() + Point{0, 2 * button.height});

    _ready = add<Node>({.visible = false, .touchable = false});
    const auto label = make<Text>("준비하세요", TextStyle{.font = Font::label, .size = 64, .color = WHITE});
    const Rect box = label->bounds().inflated(READY_MARGIN);
    _ready->add<Shape>()->fill(Path::rect(box, READY_MARGIN), {READY_COLOR});
    _ready->addChild(label);
    _ready->setPivot(box.center());
    _ready->setPosition(_playground->position() + Point{board.width / 2, board.height / 2});
}

void Game::prepare(int level) {
    _level = level;
    _noLoops = 0;
    _timer.cancel();
    setPlaying(false);
    if (level == 1) _playground->prepare();
    _ready->setVisible(true);
    // One second less every five levels, by whole division: 8 up to level 4, 7 from level 5, and 5
    // from level 15 on.
    _timeLimit = std::max(SHORTEST_TIMELIMIT, DEFAULT_TIMELIMIT - level / 5);
    _remainedTime = _timeLimit;
    reportStep(SUCCESS);
    createCandidates();
}

void Game::init(int /*level*/) {
    _ready->setVisible(false);
    createBlock();
}

void Game::createCandidates() {
    if (isInstruction()) {
        // Reversed, since createBlock() takes from the back.
        _candidates.assign(DEMO_BAG.rbegin(), DEMO_BAG.rend());
        return;
    }
    _candidates.clear();
    const auto& counts = _level < FIRST_LATER_LEVEL ? EARLY_BAG : LATER_BAG;
    for (int kind = 0; kind < NO_KINDS; ++kind) _candidates.insert(_candidates.end(), counts[kind], kind);
    rng().shuffle(_candidates);
}

void Game::createBlock() {
    if (_candidates.empty()) createCandidates();
    const int kind = _candidates.back();
    _candidates.pop_back();
    _playground->add(make<Block>(kind, isInstruction() ? 0 : rng().below(NO_ORIENTATIONS)));
    _remainedTime = _timeLimit;
    // The old timer goes first, so that a single countdown runs and the new piece has its full
    // time.
    _timer.cancel();
    _timer = every(1s, [this] { tick(); });
    reportStep(SUCCESS);
    setPlaying(true);
}

void Game::tick() {
    if (!isPlaying()) return;
    --_remainedTime;
    reportStep(SUCCESS);
    if (_remainedTime > 0) return;
    setPlaying(false);
    _timer.cancel();
    // Time up settles the piece where it stands; only one that does not fit there is reported as a
    // failure.
    if (_playground->place()) return;
    setTouchable(false);
    playSound(SOUND_WRONG);
    report(FAIL);
}

void Game::placeByPlayer() {
    // A piece that does not fit stays in play with its countdown running. After a placement the
    // report comes delayed, so createBlock() turns play on again only after it is turned off here.
    if (!isPlaying() || !_playground->place()) return;
    // The countdown halts until the next piece, which starts with the full time.
    setPlaying(false);
    _timer.cancel();
}

void Game::onLoopSuccess(const LoopResult& loop) {
    _timer.cancel();
    if (!loop.closed) return createBlock();
    // Level 2 deals on after its first loop, as 1 < 2, and ends at the second.
    if (++_noLoops < _level) return createBlock();
    setPlaying(false);
    emit(LEVEL_COMPLETE, {.result = SUCCESS, .score = loop.numTiles});
}

}  // namespace velko::zadiz
