#include "Game.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"

namespace velko::dotsboxes {
namespace {

constexpr double TOP = 64;
constexpr int NO_TRIALS = 3;
constexpr double MARKER_SPACING = 1.5;
constexpr double FONT_SIZE = 64;
constexpr double SIGN_MARGIN = 20;
constexpr double THINKING_FPS = 12;
/// Dots of each board size: rows, then columns. Past the last, the last again.
constexpr std::array<std::array<int, 2>, 2> LEVELS{{{3, 3}, {4, 6}}};

}  // namespace

void Game::build() {
    _playground = add<PlayGround>();
    const auto column = add<Node>({.touchable = false});
    for (int i = 0; i < NO_TRIALS; ++i) {
        const auto marker = column->add<Image>("icon_trial");
        marker->setY(MARKER_SPACING * marker->height() * i);
        _trials.push_back(marker);
    }
    _done.assign(NO_TRIALS, false);
    column->setY(std::floor(TOP + (scaledHeight() - TOP - column->height()) / 2));

    _thinking = add<Node>({.visible = false, .touchable = false});
    const auto plate = _thinking->add<Shape>();
    const auto label =
        _thinking->add<Text>("생각 중", TextStyle{.font = Font::label, .size = FONT_SIZE, .color = WHITE});
    const auto clip = _thinking->add<Clip>({}, "thinking_", Playback{.fps = THINKING_FPS});
    clip->setPosition({label->width(), label->height() - clip->height()});
    const Rect content = Rect{0, std::min(0.0, clip->y()), label->width() + clip->width(),
                              std::max(label->height(), clip->height())};
    plate->fill(Path::rect({content.x - SIGN_MARGIN, content.y - SIGN_MARGIN, content.width + 2 * SIGN_MARGIN,
                            content.height + 2 * SIGN_MARGIN},
                           4),
                {.color = BLACK, .alpha = 0.3});
    _thinking->setPivot(content.center());
    _thinking->setPosition({stageRect().width / 2, static_cast<double>(scaledHeight() / 2)});
    _thinking->setFilter(Filter::dropShadow({10 * std::cos(3.0), 10 * std::sin(3.0)}));

    listen(*_playground, AI_THINKING, [this](bool thinking) { _thinking->setVisible(thinking); });
    listen(*_playground, LEVEL_COMPLETE, [this] { completeMarker(); });
}

void Game::prepare(int level) {
    _level = level;
    const auto [rows, cols] = LEVELS[std::min<std::size_t>(level, LEVELS.size()) - 1];
    _playground->init(rows, cols);
    _playground->setTouchable(false);
    _thinking->setVisible(false);
    _playground->setScale(1);
    const double room = scaledHeight() - TOP;
    if (_playground->height() > room) _playground->setScale(room / _playground->height());
    const Rect box = _playground->bounds();
    _playground->moveBy({std::floor((stageRect().width - box.width) / 2) - box.x,
                         TOP + std::floor((room - box.height) / 2) - box.y});
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

void Game::clearGame() {
    _done.assign(NO_TRIALS, false);
    for (const Ptr<Image>& marker : _trials) marker->setTexture("icon_trial");
    _thinking->setVisible(false);
}

void Game::completeMarker() {
    const int index = std::min(_level, NO_TRIALS) - 1;
    _done[index] = true;
    _trials[index]->setTexture("icon_complete");
}

}  // namespace velko::dotsboxes
