/*
 * Joins a selected link of the train with a selected operator and picks the problem for each
 * level. Whichever of the two is chosen first waits: a link as the scene's flag, an operator as
 * the tool box's selection. When the other arrives, the operator goes to the scene and the tool
 * box is cleared.
 */
#include "Game.h"

#include "engine/Engine.h"

namespace velko::makingnumber {
namespace {

constexpr Board EXAMPLE{1, 2, 3, 9};

}  // namespace

void Game::build() {
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, BLACK);
    _scene = add<PlayGround>();
    _scene->setY(sceneY(*_scene));
    _toolBox = add<ToolBox>();
    _toolBox->setPosition(
        {std::floor((stageRect().width - _toolBox->width()) / 2), scaledHeight() - _toolBox->height()});
    _problems = makeProblems(rng());
    listen(*_scene, SELECT_LINK, [this](bool selected) { onSelectLink(selected); });
    listen(*_toolBox, SELECT_OPERAND, [this](int operand) { onSelectOperand(operand); });
    listen(*_scene, INVALID_RESULT, [this] {
        _scene->setLinkSelected(false);
        if (isInstruction()) return;
        playSound(SOUND_WRONG);
        reportStep(FAIL);
    });
}

void Game::prepare(int level) {
    if (isInstruction()) return _scene->update(EXAMPLE);
    // Levels count from 1 and wrap: level 1 and level 11 both show problem 0.
    const Problem& problem = _problems.at((level - 1) % NO_PROBLEMS);
    // A copy is shuffled, so the stored problem keeps the order that solves it.
    std::array<int, 3> numbers = problem.numbers;
    rng().shuffle(numbers);
    _scene->update({numbers[0], numbers[1], numbers[2], problem.target});
    _toolBox->clearSelection();
}

void Game::init(int /*level*/) {
    _scene->init();
}

void Game::clearGame() {
    _problems = makeProblems(rng());
}

void Game::onSelectLink(bool selected) {
    _scene->setLinkSelected(selected);
    if (!selected || _toolBox->operand() == NO_OPERAND) return;
    _scene->setOperand(_toolBox->operand());
    _toolBox->clearSelection();
}

void Game::onSelectOperand(int operand) {
    // Without a link the operator stays selected for onSelectLink to pick up.
    if (!_scene->isLinkSelected()) return;
    _scene->setOperand(operand);
    _toolBox->clearSelection();
}

}  // namespace velko::makingnumber
