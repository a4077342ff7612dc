#include "Game.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"

namespace velko::pincracker {
namespace {

constexpr double MIDDLE_GAP = 5;
/// Between the safe and the left edge of the screen, so that the whole safe shows in its niche.
constexpr double SAFE_INSET = 24;
/// Between the rope's posts and the pad above them, or the bottom edge below.
constexpr double ROPE_MARGIN = 10;
constexpr Seconds JUDGE_AFTER = 0.8s;
constexpr Seconds CLEAR_AFTER = 1s;

}  // namespace

void Game::build() {
    const double middle = scaledHeight() / 2.0;
    _safe = add<Safe>();
    _safe->setPosition({SAFE_INSET, std::floor(middle - _safe->height() / 2)});
    _display = add<LCDDisplay>();
    _keyPad = add<KeyPad>([this](int digit) { onKeyPressed(digit); });
    const double right = _safe->x() + _safe->width();
    const double displayX = std::floor(right + (stageRect().width - right - _display->width()) / 2);
    _display->setPosition({displayX, middle - MIDDLE_GAP - _display->height()});
    _keyPad->setPosition({displayX, middle + MIDDLE_GAP});
    // A rope on posts before the pad, on a screen tall enough for it to stand whole below the pad.
    const auto rope = add<Image>({.touchable = false}, "rope_posts");
    rope->setPosition({std::floor(_keyPad->x() + (_keyPad->width() - rope->width()) / 2),
                       scaledHeight() - ROPE_MARGIN - rope->height()});
    rope->setVisible(rope->y() >= _keyPad->y() + _keyPad->height() + ROPE_MARGIN);
    rope->sendToBack();
    _password.emplace(rng());
}

void Game::prepare(int /*level*/) {
    _safe->close();
    _answers.clear();
    _password.emplace(rng());
    _keyPad->setTouchable(true);
}

void Game::init(int /*level*/) {
    setTouchable(true);
}

void Game::onKeyPressed(int digit) {
    if (!isPlaying() || std::ssize(_answers) == NO_DIGITS) return;
    if (_answers.empty()) _display->init();
    const int position = std::ssize(_answers);
    const Judgement judgement = _password->judge(digit, position);
    _answers.push_back(judgement);
    _display->add(digit, position, judgement);
    if (std::ssize(_answers) < NO_DIGITS) return;
    _keyPad->setTouchable(false);
    _display->reveal();
    after(JUDGE_AFTER, [this] { checkLevelComplete(); });
}

void Game::checkLevelComplete() {
    if (std::ranges::all_of(_answers, [](Judgement judgement) { return judgement == Judgement::correct; })) {
        _safe->open();
        after(CLEAR_AFTER, [this] { _display->init(); });
        return bubble(LEVEL_COMPLETE, {SUCCESS});
    }
    _answers.clear();
    _keyPad->setTouchable(true);
}

}  // namespace velko::pincracker
