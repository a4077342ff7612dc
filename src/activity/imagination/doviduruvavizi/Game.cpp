/*
 * Reads the blocks of boards from the data XML, deals one board at a time to the card panel and
 * the road, and runs the cards in order. Go leads to run, which hands the first card to the road;
 * each MOVE_DONE brings on the next card and RUN_OVER leads to endRun, which reports the result. A
 * board has to be dealt by prepare before Go can be answered.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"

namespace velko::doviduruvavizi {
namespace {

constexpr double PANEL_X = 20;
constexpr Size HINT_SIZE{1280, 100};
constexpr Size HINT_BUTTON_SIZE{100, 72};
constexpr double HINT_MARGIN = 14;

std::vector<std::vector<Level>> readLevels() {
    std::vector<std::vector<Level>> blocks;
    for (const XmlNode block : dataXML().children("levels")) {
        std::vector<Level>& levels = blocks.emplace_back();
        for (const XmlNode level : block.children("level")) {
            levels.push_back(Level::parse(Json::parse(level.text(), "a board")));
        }
        // Refused while loading, since prepare draws a random index below the block's size and
        // needs at least one board.
        if (levels.empty()) throw DataError("a level block without boards");
    }
    return blocks;
}

}  // namespace

void Game::build() {
    _levels = readLevels();
    addTouchCatcher(*this)->setTouchable(false);
    _program = add<Program>();
    const Rect below = belowDashboard();
    _program->setPosition({PANEL_X, std::trunc(below.center().y - _program->height() / 2)});
    _playground = add<PlayGround>();
    addHint();

    listen(*_program, PLAY, [this] { run(); });
    // Restart counts as a failed attempt. The road is halted first, so that no step still under
    // way can report a second end.
    listen(*_program, REPLAY, [this] {
        _playground->stop();
        endRun(FAIL);
    });
    listen(*_playground, MOVE_DONE, [this] {
        ++_currMove;
        runCard();
    });
    listen(*_playground, RUN_OVER, [this](Result result) { endRun(result); });
}

void Game::addHint() {
    _instruction = add<Node>({.visible = false});
    _instruction->add<Quad>({.alpha = 0.5}, HINT_SIZE, BLACK);
    const double buttonX = HINT_SIZE.width - HINT_BUTTON_SIZE.width - HINT_MARGIN;
    // The button starts at 1280 - 100 - 14 = 1166, so the text box is 1166 - 28 = 1138 wide and
    // ends 14 short of it.
    _message = _instruction->add<Text>({.at = {HINT_MARGIN, 0}}, "",
                                       TextStyle{.font = Font::label,
                                                 .size = 36,
                                                 .color = WHITE,
                                                 .box = {buttonX - 2 * HINT_MARGIN, HINT_SIZE.height}});
    _btnSubmit = _instruction->add<Button>(
        {.at = {buttonX, (HINT_SIZE.height - HINT_BUTTON_SIZE.height) / 2}},
        ButtonStyle{.size = HINT_BUTTON_SIZE, .color = BLACK, .label = "확인", .raised = false});
    listen(*_btnSubmit, TRIGGERED, [this] { _instruction->setVisible(false); });
}

// Along the foot of the screen, below the road, where it hides no row that the riders drive on; the cards and
// the buttons stand higher, in their panel.
void Game::placeHint() {
    _instruction->setPosition({0, stageRect().bottom() - HINT_SIZE.height});
}

void Game::prepare(int level) {
    // A step left over from the last board must not end on the new one.
    stop();
    _running = false;
    const std::vector<Level>& block = _levels.at(level - 1);
    const Level& board = block.at(rng().below(block.size()));
    _program->init(board.instructions);
    _playground->init(board);

    const double panelRight = PANEL_X + Program::WIDTH;
    _playground->setScale(1);
    _playground->fitInto(Rect::between({panelRight, belowDashboard().y}, stageRect().at(BOTTOM_RIGHT)));

    _message->setText(board.help);
    _instruction->setVisible(!board.help.empty());
    placeHint();
}

// The panel stays shut once Go has been pressed, even where that was before the board started.
void Game::init(int /*level*/) {
    // Program::init has already opened the panel during prepare, so Go can come before this call.
    if (!_running) _program->setTouchable(true);
}

void Game::stop() {
    setPlaying(false);
    _playground->stop();
}

void Game::run() {
    _running = true;
    _program->setTouchable(false);
    _currMove = 0;
    runCard();
}

void Game::runCard() {
    // Read afresh for each card; run has shut the panel, so the headings cannot change midway. The
    // road has to end the run by the last card, as an index past it throws.
    const std::vector<Heading> cards = _program->instructions();
    _playground->move(cards.at(_currMove));
    _program->move(_currMove);
}

void Game::endRun(Result result) {
    // With the panel shut, neither button can end the same attempt twice.
    _program->setTouchable(false);
    setPlaying(false);
    if (isInstruction()) emit(INSTRUCTION_ACTION);
    report(result);
}

}  // namespace velko::doviduruvavizi
