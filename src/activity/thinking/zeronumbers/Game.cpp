#include "Game.h"

#include <cmath>

#include "app/view/base/GameFolder.h"

namespace velko::zeronumbers {
namespace {

constexpr double TOP = 64;

}  // namespace

void Game::build() {
    _levels = Level::readAll(dataXML());
    const double height = scaledHeight();
    add<Quad>({.alpha = 0}, Size{stageRect().width, height});
    _playground = add<PlayGround>();
    _btnReplay = add<Button>({.anchor = CENTER}, texture("icon_replay"));
    _btnReplay->setPosition({_btnReplay->width() / 2, TOP + (height - TOP) / 2});
    listen(*_btnReplay, TRIGGERED, [this] { onReplay(); });
}

void Game::prepare(int level) {
    _level = level;
    _playground->init(_levels.at(level - 1));
    _playground->setScale(1);
    const double room = scaledHeight() - TOP;
    if (_playground->height() > room) _playground->setScale(room / _playground->height());
    _playground->setPosition({std::floor((stageRect().width - _playground->width()) / 2),
                              TOP + std::floor((room - _playground->height()) / 2)});
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

void Game::onReplay() {
    if (!_playground->takesTouches()) return;
    prepare(_level);
    init(_level);
}

}  // namespace velko::zeronumbers
