#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko::fourdiscs {
namespace {

constexpr double FONT_SIZE = 64;
constexpr double PANEL_MARGIN = 20;
constexpr double PANEL_ALPHA = 0.3;
constexpr double THINKING_FPS = 12;
constexpr double CORNER_RADIUS = 24;

}  // namespace

void Game::build() {
    _playground = add<PlayGround>();
    _playground->setPivot(Point{BOARD_SIZE.width / 2, BOARD_SIZE.height / 2});
    initThinking();
    listen(*_playground, AI_THINKING, [this](bool flag) { _thinking->setVisible(flag); });
}

// The sign reads the same in both languages.
void Game::initThinking() {
    _thinking = add<Node>({.visible = false, .touchable = false});
    const auto panel = _thinking->add<Shape>();
    const auto content = _thinking->add<Node>();
    const auto text =
        content->add<Text>("생각 중", TextStyle{.font = Font::label, .size = FONT_SIZE, .color = WHITE});
    const auto clip = content->add<Clip>("thinking_", Playback{.fps = THINKING_FPS});
    clip->setPosition({text->width(), text->height() - clip->height()});
    const Rect inner = content->bounds();
    const Rect outer = inner.inflated(PANEL_MARGIN);
    panel->fill(Path::rect(outer, CORNER_RADIUS), {.color = BLACK, .alpha = PANEL_ALPHA});
    _thinking->setPivot(outer.center());
    _thinking->setPosition({stageCenter().x, std::floor(scaledHeight() / 2.0)});
}

void Game::prepare(int level) {
    _playground->init(level);
    const double room = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    _playground->setScale(BOARD_SIZE.height > room ? room / BOARD_SIZE.height : 1);
    _playground->setPosition({stageCenter().x, BaseDashBoard::BOARD_HEIGHT + std::floor(room / 2)});
    _thinking->setVisible(false);
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

}  // namespace velko::fourdiscs
